// The cam profile as a DXF R2000 file: the contour one closed LWPOLYLINE of arcs (bulges), the base circle, the
// centre, the marks; a barrel's development as open LWPOLYLINEs of arcs. Millimetres ($INSUNITS 4); coordinates
// to nine decimals (a nanometre), bulges to twelve.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "camdesign/text/number_text.h"
#include "camprofile/writers/development_drawing.h"
#include "camprofile/writers/profile_drawing.h"

namespace camprofile {

using namespace camdesign;

namespace {

const char* const BASE_LAYER = "BASE_CIRCLE";
const char* const CENTRE_LAYER = "CENTRE";
const char* const MARKS_LAYER = "CAM_MARKS";

// A DXF file is a list of pairs: a group code on one line, its value on the next.
void pair(std::ostream& out, int code, const std::string& value)
{
    char codeText[8];
    std::snprintf(codeText, sizeof codeText, "%3d", code);
    out << codeText << '\n' << value << '\n';
}

void pair(std::ostream& out, int code, double value, int decimals = 9)
{
    pair(out, code, fixedText(value, decimals));
}

void pair(std::ostream& out, int code, int value) { pair(out, code, std::to_string(value)); }

// A point's x, y and z under the group codes 10 + k, 20 + k, 30 + k.
void point(std::ostream& out, int k, double x, double y)
{
    pair(out, 10 + k, x);
    pair(out, 20 + k, y);
    pair(out, 30 + k, 0.0);
}

// Every object of an R2000 file has a handle (hexadecimal, unique) and names its owner's; the body is written
// first, so that the header can give the next free handle.
struct DxfBody {
    std::ostringstream out;
    unsigned next = 0x20;
    unsigned modelSpace = 0;

    std::string handle() { return hex(next++); }
    static std::string hex(unsigned value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%X", value);
        return text;
    }

    // A table's head; the caller writes its records, each owned by the returned handle, then ENDTAB.
    std::string table(const char* name, int count)
    {
        const std::string own = handle();
        pair(out, 0, "TABLE");
        pair(out, 2, name);
        pair(out, 5, own);
        pair(out, 330, "0");
        pair(out, 100, "AcDbSymbolTable");
        pair(out, 70, count);
        return own;
    }

    std::string record(const char* type, const std::string& owner, const char* subclass, const std::string& name)
    {
        const std::string own = handle();
        pair(out, 0, type);
        pair(out, 5, own);
        pair(out, 330, owner);
        pair(out, 100, "AcDbSymbolTableRecord");
        pair(out, 100, subclass);
        pair(out, 2, name);
        pair(out, 70, 0);
        return own;
    }

    // An entity's head: its type, handle, owner, layer and subclass.
    void head(const char* type, const std::string& owner, const char* layer, const char* subclass)
    {
        pair(out, 0, type);
        pair(out, 5, handle());
        pair(out, 330, owner);
        pair(out, 100, "AcDbEntity");
        pair(out, 8, layer);
        pair(out, 100, subclass);
    }

    void entity(const char* type, const char* layer, const char* subclass)
    {
        head(type, hex(modelSpace), layer, subclass);
    }

    void line(const char* layer, double x1, double y1, double x2, double y2)
    {
        entity("LINE", layer, "AcDbLine");
        point(out, 0, x1, y1);
        point(out, 1, x2, y2);
    }
};

void linetype(DxfBody& body, const std::string& owner, const char* name, const char* description)
{
    body.record("LTYPE", owner, "AcDbLinetypeTableRecord", name);
    pair(body.out, 3, description);
    pair(body.out, 72, 65);
    pair(body.out, 73, 0);
    pair(body.out, 40, 0.0);
}

void layer(DxfBody& body, const std::string& owner, const std::string& name, int colour)
{
    body.record("LAYER", owner, "AcDbLayerTableRecord", name);
    pair(body.out, 62, colour);
    pair(body.out, 6, "Continuous");
}

// A layer's name and its AutoCAD colour number.
using DxfLayers = std::vector<std::pair<std::string, int>>;

void tables(DxfBody& body, const DxfLayers& layers)
{
    std::ostream& out = body.out;
    pair(out, 0, "SECTION");
    pair(out, 2, "TABLES");
    for (const char* empty : {"VPORT", "VIEW", "UCS"}) {
        body.table(empty, 0);
        pair(out, 0, "ENDTAB");
    }
    std::string owner = body.table("LTYPE", 3);
    linetype(body, owner, "ByBlock", "");
    linetype(body, owner, "ByLayer", "");
    linetype(body, owner, "Continuous", "Solid line");
    pair(out, 0, "ENDTAB");
    owner = body.table("LAYER", static_cast<int>(layers.size()) + 1);
    layer(body, owner, "0", 7);
    for (const auto& [name, colour] : layers)
        layer(body, owner, name, colour);
    pair(out, 0, "ENDTAB");
    owner = body.table("STYLE", 1);
    body.record("STYLE", owner, "AcDbTextStyleTableRecord", "Standard");
    pair(out, 40, 0.0);
    pair(out, 41, 1.0);
    pair(out, 50, 0.0);
    pair(out, 71, 0);
    pair(out, 42, 2.5);
    pair(out, 3, "txt");
    pair(out, 4, "");
    pair(out, 0, "ENDTAB");
    owner = body.table("APPID", 1);
    body.record("APPID", owner, "AcDbRegAppTableRecord", "ACAD");
    pair(out, 0, "ENDTAB");
    owner = body.table("DIMSTYLE", 0);
    pair(out, 100, "AcDbDimStyleTable");
    pair(out, 0, "ENDTAB");
    owner = body.table("BLOCK_RECORD", 2);
    body.modelSpace = body.next;
    body.record("BLOCK_RECORD", owner, "AcDbBlockTableRecord", "*Model_Space");
    body.record("BLOCK_RECORD", owner, "AcDbBlockTableRecord", "*Paper_Space");
    pair(out, 0, "ENDTAB");
    pair(out, 0, "ENDSEC");
}

void blocks(DxfBody& body)
{
    std::ostream& out = body.out;
    pair(out, 0, "SECTION");
    pair(out, 2, "BLOCKS");
    const unsigned records[] = {body.modelSpace, body.modelSpace + 1};
    const char* names[] = {"*Model_Space", "*Paper_Space"};
    for (int i = 0; i < 2; i++) {
        body.head("BLOCK", DxfBody::hex(records[i]), "0", "AcDbBlockBegin");
        pair(out, 2, names[i]);
        pair(out, 70, 0);
        point(out, 0, 0.0, 0.0);
        pair(out, 3, names[i]);
        pair(out, 1, "");
        body.head("ENDBLK", DxfBody::hex(records[i]), "0", "AcDbBlockEnd");
    }
    pair(out, 0, "ENDSEC");
}

// One vertex an arc, each with the bulge of the arc that leaves it; flag 70 = 1 closes the polyline, an open one
// (flag 0) ends with a vertex at the chain's end.
void polyline(DxfBody& body, const char* layer, const std::vector<DrawnArc>& arcs, bool closed)
{
    std::ostream& out = body.out;
    body.entity("LWPOLYLINE", layer, "AcDbPolyline");
    pair(out, 90, static_cast<int>(arcs.size() + (closed ? 0 : 1)));
    pair(out, 70, closed ? 1 : 0);
    pair(out, 43, 0.0);
    for (const DrawnArc& arc : arcs) {
        pair(out, 10, arc.x0);
        pair(out, 20, arc.y0);
        // The bulge to twelve decimals: with nine, an arc of 80 mm could come out 0.0000002 mm off its radius.
        pair(out, 42, std::tan(arc.sweep / 4), 12);
    }
    if (!closed) {
        pair(out, 10, arcs.back().x1);
        pair(out, 20, arcs.back().y1);
    }
}

// AutoCAD colour numbers: 1 red and 5 blue as in the window, 7 black or white after the background, 3 green; a
// grooved cam's walls in magenta and cyan, told apart from the rim.
DxfLayers profileLayers(const ProfileDrawing& drawing)
{
    DxfLayers layers = {{drawing.contourLayer, 1}};
    if (drawing.rimRadius > 0)
        layers.insert(layers.end(), {{GROOVE_INNER_LAYER, 6}, {GROOVE_OUTER_LAYER, 4}});
    layers.insert(layers.end(), {{BASE_LAYER, 5}, {CENTRE_LAYER, 7}, {MARKS_LAYER, 3}});
    return layers;
}

void entities(DxfBody& body, const ProfileDrawing& drawing)
{
    std::ostream& out = body.out;
    if (drawing.rimRadius > 0) {
        body.entity("CIRCLE", drawing.contourLayer.c_str(), "AcDbCircle");
        point(out, 0, 0.0, 0.0);
        pair(out, 40, drawing.rimRadius);
        polyline(body, GROOVE_INNER_LAYER, drawing.innerWall, true);
        polyline(body, GROOVE_OUTER_LAYER, drawing.outerWall, true);
    } else {
        polyline(body, drawing.contourLayer.c_str(), drawing.arcs, true);
    }

    body.entity("CIRCLE", BASE_LAYER, "AcDbCircle");
    point(out, 0, 0.0, 0.0);
    pair(out, 40, drawing.baseRadius);

    body.entity("POINT", CENTRE_LAYER, "AcDbPoint");
    point(out, 0, 0.0, 0.0);
    const double arm = centreCrossArm(drawing);
    body.line(CENTRE_LAYER, -arm, 0, arm, 0);
    body.line(CENTRE_LAYER, 0, -arm, 0, arm);

    const ProfileMarks marks = profileMarks(drawing);
    body.line(MARKS_LAYER, marks.zeroFrom[0], marks.zeroFrom[1], marks.zeroTo[0], marks.zeroTo[1]);
    body.entity("ARC", MARKS_LAYER, "AcDbCircle");
    point(out, 0, 0.0, 0.0);
    pair(out, 40, marks.senseRadius);
    pair(out, 100, "AcDbArc");
    pair(out, 50, marks.senseFromDeg);
    pair(out, 51, marks.senseToDeg);
    for (int side = 0; side < 2; side++)
        body.line(MARKS_LAYER, marks.arrowTip[0], marks.arrowTip[1], marks.arrowEnds[side][0],
                  marks.arrowEnds[side][1]);
}

void objects(DxfBody& body)
{
    std::ostream& out = body.out;
    const std::string root = body.handle(), groups = body.handle();
    pair(out, 0, "SECTION");
    pair(out, 2, "OBJECTS");
    pair(out, 0, "DICTIONARY");
    pair(out, 5, root);
    pair(out, 330, "0");
    pair(out, 100, "AcDbDictionary");
    pair(out, 281, 1);
    pair(out, 3, "ACAD_GROUP");
    pair(out, 350, groups);
    pair(out, 0, "DICTIONARY");
    pair(out, 5, groups);
    pair(out, 330, root);
    pair(out, 100, "AcDbDictionary");
    pair(out, 281, 1);
    pair(out, 0, "ENDSEC");
}

// The whole file round the entities `drawn` writes: its layers and the drawing's extent, from (xMin, yMin) to
// (xMax, yMax).
template <typename Entities>
void writeDxf(std::ostream& out, const DxfLayers& layers, Entities drawn, double xMin, double yMin, double xMax,
              double yMax)
{
    DxfBody body;
    pair(body.out, 0, "SECTION");
    pair(body.out, 2, "CLASSES");
    pair(body.out, 0, "ENDSEC");
    tables(body, layers);
    blocks(body);
    pair(body.out, 0, "SECTION");
    pair(body.out, 2, "ENTITIES");
    drawn(body);
    pair(body.out, 0, "ENDSEC");
    objects(body);

    pair(out, 0, "SECTION");
    pair(out, 2, "HEADER");
    pair(out, 9, "$ACADVER");
    pair(out, 1, "AC1015");
    pair(out, 9, "$HANDSEED");
    pair(out, 5, DxfBody::hex(body.next));
    pair(out, 9, "$INSUNITS");
    pair(out, 70, 4);
    pair(out, 9, "$MEASUREMENT");
    pair(out, 70, 1);
    pair(out, 9, "$EXTMIN");
    point(out, 0, xMin, yMin);
    pair(out, 9, "$EXTMAX");
    point(out, 0, xMax, yMax);
    pair(out, 0, "ENDSEC");
    out << body.out.str();
    pair(out, 0, "EOF");
}


} // namespace

void writeDxfProfile(std::ostream& out, const ProfileDrawing& drawing)
{
    double extent = std::max(drawing.baseRadius, drawing.rimRadius);
    // An arc bows out by at most a quarter of its chord (its sweep is below 180°).
    for (const DrawnArc& arc : drawing.arcs)
        extent = std::max(extent, std::max(std::fabs(arc.x0), std::fabs(arc.y0)) +
                                      std::hypot(arc.x1 - arc.x0, arc.y1 - arc.y0) / 4);
    writeDxf(
        out, profileLayers(drawing), [&drawing](DxfBody& body) { entities(body, drawing); }, -extent, -extent,
        extent, extent);
}

void writeDxfDevelopment(std::ostream& out, const BarrelDevelopment& development)
{
    const DxfLayers layers = {{DEVELOPMENT_TOP_LAYER, 1}, {DEVELOPMENT_BOTTOM_LAYER, 5}, {DEVELOPMENT_PITCH_LAYER, 3}};
    const auto drawn = [&development](DxfBody& body) {
        for (const DevelopmentSection* section : {&development.top, &development.bottom}) {
            const char* walls = section == &development.top ? DEVELOPMENT_TOP_LAYER : DEVELOPMENT_BOTTOM_LAYER;
            polyline(body, walls, section->lowerWall, false);
            polyline(body, walls, section->upperWall, false);
            polyline(body, DEVELOPMENT_PITCH_LAYER, section->pitch, false);
        }
    };
    double uMin, uMax;
    developmentReach(development, uMin, uMax);
    writeDxf(out, layers, drawn, uMin, development.zFrom, uMax, development.zTo);
}

} // namespace camprofile
