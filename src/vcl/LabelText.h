#pragma once
// How a label lays out its text: as one block that breaks into lines only at line
// breaks (CR LF, CR or LF), with tabs every eight average character widths, and "&"
// marking the next character as the mnemonic, which is underlined ("&&" is one "&").
// Nothing is wrapped and nothing is elided: what does not fit the box is cut off.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// The size of the text in the font; an empty text measures as one blank.
QSize MeasureLabelText(const QString& text, const QFont& font);

// Draws the text from the box's top edge, each line aligned left, right or centred in
// the box (by the horizontal part of the alignment).
void DrawLabelText(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                   Qt::Alignment alignment);
