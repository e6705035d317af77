/*
 * Declares the painters of the window bodies, each taking no arguments and returning a QImage by
 * value.
 */
#pragma once
// The eleven window bodies, each 1520 × 670.

#include <QImage>

QImage KeyboardStage();
QImage Alhambra();
QImage Versailles();
QImage Schoenbrunn();
QImage Buckingham();
QImage SagradaFamilia();
QImage Hallgrimskirkja();
QImage StPeters();
QImage Wieskirche();
QImage MontSaintMichel();
QImage TajMahal();
