#pragma once
// What a screen reader (and the desktop tests) read of a label: its text, asked for when
// they read it, so that it is current at every moment without being handed over at every
// change; the change itself is announced only while an assistive technology listens.

class LabelWidget;

// Makes the labels' texts their accessible names; once per process is enough.
void ServeLabelNames();
// Tells a listening assistive technology that the label's name has changed.
void LabelNameChanged(LabelWidget* label);
