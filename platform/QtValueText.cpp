// Texts of Qt value types as the inspector shows and takes them: colours by name or in
// hexadecimal, points, sizes and rectangles in parentheses.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/Graphics.h"
#include "platform/GraphicsQt.h"
#include "platform/QtMetaQt.h"

// Converts Qt colours and geometry values to text and reads such text back, so a change to one
// direction needs the matching change in the other. Colours go by name or hexadecimal digits. For
// geometry, GeometryOf first sorts the type into a shape and an integer or float form, which pick
// the layout for writing and the separators for reading. ParseGeometry collects the numbers as
// doubles, and QtGeometryOf builds the value from them or raises EConvertError.
String QtColorText(const QColor& c) {
  if (!c.isValid()) return "clNone";
  String ident;
  if (c.alpha() == 255 && ColorToIdent(FromQColor(c), ident) && FromQColor(c) >= 0) return ident;
  return c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toUpper().toStdString();
}

QColor QtColorOf(const String& text, const String& typeName) {
  const String t = Trim(text);
  if (!t.empty() && t[0] == '#') {
    // QColor also reads other lengths, such as "#F00", so the length test leaves only six or eight
    // digits after the "#".
    const QColor c(QString::fromStdString(t));
    if (!c.isValid() || (t.size() != 7 && t.size() != 9))
      throw EConvertError(Format("'%s' is not a valid %s value", {text, typeName}));
    return c;
  }
  const TColor color = StringToColor(t);
  // An invalid QColor stands for no colour, which QtColorText writes as "clNone", so the value
  // survives a round trip.
  if (color == clNone) return QColor();
  return ToQColor(color);
}

namespace {

struct TGeometry {
  int Kind;  // 0 point, 1 size, 2 rect
  bool Real;
};

TGeometry GeometryOf(int id) {
  switch (id) {
    case QMetaType::QPoint:
      return {0, false};
    case QMetaType::QPointF:
      return {0, true};
    case QMetaType::QSize:
      return {1, false};
    case QMetaType::QSizeF:
      return {1, true};
    case QMetaType::QRect:
      return {2, false};
    // QRectF lands here, and so would an id of another type: callers must pass one of the six
    // geometry types.
    default:
      return {2, true};
  }
}

String Number(double v, bool real) {
  return real ? FloatToStr(v) : IntToStr(static_cast<int32_t>(v));
}

// The numbers of a geometry text, and whether its separators are where the kind has them.
bool ParseGeometry(const String& text, TGeometry g, std::vector<double>& out) {
  // Indexed by kind, then by gap: a point or size has one separator, a rectangle three.
  static const char* const kSeparators[3][3] = {{",", nullptr}, {"x", nullptr}, {",", ",", "x"}};
  const int count = g.Kind == 2 ? 4 : 2;
  String t = Trim(text);
  // The length test comes first, since front and back need a character and the substr below takes
  // two off the size.
  if (t.size() < 2 || t.front() != '(' || t.back() != ')') return false;
  std::string_view rest(t);
  rest = rest.substr(1, rest.size() - 2);
  const auto skip = [&] {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  };
  for (int i = 0; i < count; ++i) {
    skip();
    if (i > 0) {
      const char* sep = g.Kind == 2 ? kSeparators[2][i - 1] : kSeparators[g.Kind][0];
      if (rest.empty() || (rest.front() != sep[0] && !(sep[0] == 'x' && rest.front() == 'X')))
        return false;
      rest.remove_prefix(1);
      skip();
    }
    size_t n = 0;
    // Stopping at "x" as well lets "(3x4)" be read without spaces: "3" is the number and "x4"
    // remains.
    while (n < rest.size() && rest[n] != ',' && rest[n] != ' ' && rest[n] != 'x' &&
           rest[n] != 'X')
      ++n;
    const std::string_view number = rest.substr(0, n);
    rest.remove_prefix(n);
    if (g.Real) {
      long double v = 0;
      // A long double can exceed the range of double on some platforms, so the range is checked
      // before the cast.
      if (!TryStrToFloat(number, v) || !std::isfinite(v) ||
          std::fabs(v) > std::numeric_limits<double>::max())
        return false;
      out.push_back(static_cast<double>(v));
    } else {
      int32_t v = 0;
      if (!TryStrToInt(number, v)) return false;
      out.push_back(v);
    }
  }
  skip();
  // Anything left over fails: "(1, 2, 3)" read as a point leaves ", 3".
  return rest.empty();
}

}  // namespace

String QtGeometryText(const QVariant& v) {
  const TGeometry g = GeometryOf(v.metaType().id());
  const auto n = [&](double d) { return Number(d, g.Real); };
  switch (g.Kind) {
    case 0: {
      const QPointF p = g.Real ? v.toPointF() : QPointF(v.toPoint());
      return "(" + n(p.x()) + ", " + n(p.y()) + ")";
    }
    case 1: {
      const QSizeF s = g.Real ? v.toSizeF() : QSizeF(v.toSize());
      return "(" + n(s.width()) + " x " + n(s.height()) + ")";
    }
    default: {
      // Integer rectangles pass through QRectF without loss, as a double holds every 32-bit
      // integer exactly: QRect(10, 20, 30, 40) gives "(10, 20, 30 x 40)".
      const QRectF r = g.Real ? v.toRectF() : QRectF(v.toRect());
      return "(" + n(r.x()) + ", " + n(r.y()) + ", " + n(r.width()) + " x " + n(r.height()) + ")";
    }
  }
}

QVariant QtGeometryOf(const String& text, QMetaType type, const String& typeName) {
  const TGeometry g = GeometryOf(type.id());
  std::vector<double> n;
  if (!ParseGeometry(text, g, n)) {
    static const char* const kForms[3] = {"(x, y)", "(width x height)", "(x, y, width x height)"};
    throw EConvertError(Format("'%s' is not a valid %s value: write it as %s",
                               {text, typeName, kForms[g.Kind]}));
  }
  // Exact for the integer kinds, whose numbers were parsed as int32_t; a successful parse also
  // guarantees two numbers, or four for a rectangle.
  const auto i = [](double d) { return static_cast<int>(d); };
  switch (g.Kind) {
    case 0:
      return g.Real ? QVariant(QPointF(n[0], n[1])) : QVariant(QPoint(i(n[0]), i(n[1])));
    case 1:
      return g.Real ? QVariant(QSizeF(n[0], n[1])) : QVariant(QSize(i(n[0]), i(n[1])));
    default:
      return g.Real ? QVariant(QRectF(n[0], n[1], n[2], n[3]))
                    : QVariant(QRect(i(n[0]), i(n[1]), i(n[2]), i(n[3])));
  }
}
