// Pieces of the run-time classes of Qt meta-objects, for their sources: the texts of Qt
// value types and the signals of a class.
#pragma once

#include <QColor>
#include <QMetaObject>
#include <QMetaType>
#include <QVariant>

#include "platform/TypInfo.h"

// A colour name of the table where one names the colour exactly, "#RRGGBB" for another
// opaque colour, "#AARRGGBB" for a translucent one, clNone for no colour.
String QtColorText(const QColor& color);
// The colour of such a text (or of "$" and hexadecimal digits); raises EConvertError
// naming typeName for a text that names none.
QColor QtColorOf(const String& text, const String& typeName);

// QPoint, QSize, QRect and their float forms: "(x, y)", "(w x h)", "(x, y, w x h)".
String QtGeometryText(const QVariant& value);
// The value of type of such a text; raises EConvertError, naming typeName and the form to
// write, for a text that is not one.
QVariant QtGeometryOf(const String& text, QMetaType type, const String& typeName);

// Publishes the signals that meta declares as read-only events of cls, "assigned" while
// something is connected; a signal is named by its whole signature where the class has
// another of the same name.
void AddQtSignals(TMetaClass& cls, const QMetaObject* meta);
