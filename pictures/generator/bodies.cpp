// The eleven body styles of the main window: PianoBack0 … PianoBack10.

#include "art.h"
#include "scenes.h"

void DrawBodyPictures(art::Registry& out) {
    QImage (*const kStyles[11])() = {KeyboardStage, Alhambra,    Versailles,    Schoenbrunn,
                                     Buckingham,    SagradaFamilia, Hallgrimskirkja, StPeters,
                                     Wieskirche,    MontSaintMichel, TajMahal};
    for (int n = 0; n < 11; ++n) out.Add(QString("PianoBack%1").arg(n), kStyles[n]());
}
