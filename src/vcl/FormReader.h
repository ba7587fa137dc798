#pragma once
// Builds a form from its stored definition, a JSON document:
//
//   {"class": "...", "name": "...",
//    "properties": [["Setting", value], ...],   given in this order while reading
//    "events": [["OnClick", "HandlerName"], ...],  handlers that the form publishes
//    "links": [["Setting", "ComponentName"], ...], made once everything is read
//    "components": [{same shape}, ...]}           created in this order
//
// The root object describes the form itself. Every component is created in definition
// order, owned by the form; a control is placed on the control whose "components" hold
// it (the form at the top level), other components have no parent. Once the whole
// definition is read the links are made, then every component, the form last, is told
// that loading is complete. When reading fails, every component that it created (the
// half-created one included) is freed and the error goes on.

#include <QByteArray>
#include <QString>

class TForm;

void ReadFormDefinition(TForm& form, const QByteArray& definition);
// The definition from a file or a compiled-in resource (":/...").
void ReadFormResource(TForm& form, const QString& path);
