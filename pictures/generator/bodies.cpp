#include "art.h"

void DrawBodyPictures(art::Registry& out) {
    for (int n = 0; n <= 10; ++n) out.Add(QString("PianoBack%1").arg(n), art::Filled(1520, 670, QColor(30, 30, 60)));
}
