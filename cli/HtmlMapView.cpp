// The report page's Map View: the section's markup and data, and the script that draws it.
#include "cli/HtmlMapView.h"

#include <algorithm>

#include "cli/HtmlPage.h"
#include "cli/JsonFields.h"
#include "mapview/MapField.h"
#include "mapview/MapMarks.h"
#include "mapview/MapViewLayout.h"
#include "mapview/Playback.h"
#include "replay/TextEncoding.h"
#include "replay/VisibleText.h"
#include "reports/SvgCanvas.h"

namespace tarnwick::cli {
namespace {

// The picture is drawn at twice the Map View's size, so that a mark of a few pixels can be seen.
constexpr int kShownSize = 2 * kMapPictureSize;

// Mirrors DrawMarks: a cumulative time stops at the first later mark, a window keeps the marks
// within half its width; shapes as DrawShape draws them on the SVG canvas (pixel edges for
// filled rectangles, pixel centres for lines and outlines).
constexpr const char* kScript = R"(
(function () {
  var map = document.getElementById('map');
  if (!map) return;
  var canvas = document.getElementById('map-marks');
  var slider = document.getElementById('map-time');
  var play = document.getElementById('map-play');
  var range = document.getElementById('map-range');
  var player = document.getElementById('map-player');
  var kind = document.getElementById('map-kind');
  var label = document.getElementById('map-label');
  var shown = document.getElementById('map-shown');
  var marks = JSON.parse(map.getAttribute('data-marks'));  // [seconds, player index, kind, x, y(, x2, y2)]
  var colours = JSON.parse(map.getAttribute('data-colours'));
  var halfWidths = JSON.parse(map.getAttribute('data-half-widths'));
  var step = Number(map.getAttribute('data-step'));
  var size = Number(map.getAttribute('data-size'));
  var length = Number(slider.max);
  var context = canvas.getContext('2d');
  var drawn = 0;
  var timer = null;
  function two(n) { return (n < 10 ? '0' : '') + n; }
  function clock(s) { return two(Math.floor(s / 3600)) + ':' + two(Math.floor(s / 60) % 60) + ':' + two(s % 60); }
  function fill(left, top, right, bottom, colour) {
    context.fillStyle = colour;
    context.fillRect(left, top, right - left, bottom - top);
  }
  function outline(colour, width) {
    context.strokeStyle = colour;
    context.lineWidth = width;
    context.lineCap = context.lineJoin = width > 1 ? 'round' : 'miter';
    context.stroke();
  }
  function polygon(points, colour) {
    context.beginPath();
    for (var i = 0; i < points.length; i += 2) context.lineTo(points[i] + 0.5, points[i + 1] + 0.5);
    context.closePath();
    context.fillStyle = colour;
    context.fill();
    outline('#ffffff', 1);
  }
  function shape(m, colour) {
    var x = m[3], y = m[4];
    switch (m[2]) {
      case 1: fill(x - 1, y - 1, x + 1, y + 1, colour); break;
      case 2:
        fill(x - 4, y - 4, x + 4, y + 4, colour);
        context.beginPath();
        context.rect(x - 3.5, y - 3.5, 7, 7);
        outline('#ffffff', 1);
        break;
      case 3:
        context.beginPath();
        context.moveTo(x + 0.5, y + 0.5);
        context.lineTo(m[5] + 0.5, m[6] + 0.5);
        outline(colour, 3);
        break;
      case 4: polygon([x - 5, y + 4, x, y - 6, x + 5, y + 4], colour); break;
      case 5:
        context.beginPath();
        context.ellipse(x, y, 4.5, 4.5, 0, 0, 2 * Math.PI);
        context.fillStyle = colour;
        context.fill();
        outline('#ffffff', 1);
        break;
      case 6: polygon([x, y, x, y - 7, x + 5, y - 7, x + 5, y - 3, x + 2, y - 3, x + 2, y], colour); break;
      case 7:
        fill(x, y - 1, x + 1, y + 2, colour);
        fill(x - 1, y, x + 2, y + 1, colour);
        [[0, 2], [0, -2], [2, 0], [-2, 0], [1, 1], [1, -1], [-1, 1], [-1, -1]].forEach(function (d) {
          fill(x + d[0], y + d[1], x + d[0] + 1, y + d[1] + 1, '#ffffff');
        });
        break;
    }
  }
  function draw() {
    var t = Number(slider.value), row = Number(range.value), h = halfWidths[row] || 0;
    var p = Number(player.value), k = Number(kind.value);
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.setTransform(canvas.width / size, 0, 0, canvas.height / size, 0, 0);
    drawn = 0;
    for (var i = 0; i < marks.length; i++) {
      var m = marks[i];
      if (row === 0 && m[0] > t) break;
      if (p !== 0 && m[1] !== p - 1) continue;
      if (k !== 0 && m[2] !== k) continue;
      if (row !== 0 && (m[0] > t + h || m[0] < t - h)) continue;
      shape(m, colours[m[1]] || '#000000');
      drawn++;
    }
    label.textContent = row === 0 ? clock(t) : clock(Math.max(t - h, 0)) + ' - ' + clock(Math.min(t + h, length));
    shown.textContent = drawn + ' of ' + marks.length + ' marks';
  }
  function pause() {
    clearInterval(timer);
    timer = null;
    play.textContent = 'Play';
  }
  // A tick shows the next step; the playback pauses at the end of the match.
  function tick() {
    slider.value = Math.min(Number(slider.value) + step, length);
    draw();
    if (Number(slider.value) >= length) pause();
  }
  play.addEventListener('click', function () {
    if (timer !== null) { pause(); return; }
    if (Number(slider.value) >= length) { slider.value = 0; draw(); }
    timer = setInterval(tick, 100);
    play.textContent = 'Pause';
  });
  slider.addEventListener('input', draw);
  [range, player, kind].forEach(function (select) { select.addEventListener('change', draw); });
  draw();
  var test = /^#maptest=(\d+)$/.exec(location.hash);
  if (test) {
    var seen = [];
    var set = function (control, value, event) {
      control.value = value;
      control.dispatchEvent(new Event(event));
      seen.push(drawn);
    };
    set(slider, test[1], 'input');
    set(player, '1', 'change');
    set(range, '3', 'change');
    set(kind, '1', 'change');
    set(player, '0', 'change');
    set(range, '0', 'change');
    set(kind, '0', 'change');
    play.click();
    setTimeout(function () {
      var playing = timer !== null;
      play.click();
      seen.push(playing ? 'played' : 'stopped', slider.value, drawn);
      document.body.setAttribute('data-maptest', seen.join(','));
    }, 1000);
  }
})();
)";

// The label is HTML-escaped and must already be UTF-8; the value is the number the script reads
// back with Number().
std::string Option(int value, std::string_view utf8) {
    return "<option value=\"" + std::to_string(value) + "\">" + HtmlEscaped(utf8) + "</option>";
}

// Each option's value is its row index from 0, and each label is converted from Windows-1252. The
// script reads map-range as an index into the half widths and compares map-kind with a mark's kind
// number, treating 0 as no filter, so the rows must follow those numbers in order.
template <class Rows>
std::string Select(std::string_view id, const Rows& rows) {
    std::string html = "<select id=\"" + std::string(id) + "\">";
    for (std::size_t row = 0; row < rows.size(); ++row) html += Option(static_cast<int>(row), Utf8FromWindows1252(rows[row]));
    return html + "</select>";
}

// [seconds, player index, kind, x, y], and the second point of a defense line.
std::string MarksData(const std::vector<MapMark>& marks) {
    // Only numbers go into the data, so it can sit in the data-marks attribute without escaping.
    // Two marks give, for example, "[[12,0,1,40,55],[30,1,3,10,10,20,20]]".
    std::string data = "[";
    // The script stops at the first mark later than the slider in cumulative mode, so the marks
    // must arrive sorted by time.
    for (const MapMark& mark : marks) {
        // Once the opening bracket is no longer alone, a comma comes before each further mark.
        if (data.size() > 1) data += ',';
        data += "[" + std::to_string(mark.timeSeconds) + "," + std::to_string(mark.playerIndex) + "," +
                std::to_string(static_cast<int>(mark.kind)) + "," + std::to_string(mark.x) + "," + std::to_string(mark.y);
        // Only defense marks carry a second point; the script's line-drawing case reads it as m[5]
        // and m[6].
        if (mark.kind == MarkKind::Defenses) data += "," + std::to_string(mark.x2) + "," + std::to_string(mark.y2);
        data += ']';
    }
    return data + "]";
}

// One hex colour per player index; the script falls back to black for an index with no colour.
std::string ColoursData(const AnalysisResult& result) {
    std::string data = "[";
    for (const Rgb colour : MarkColours(result.colours, result.players))
        data += (data.size() > 1 ? ",\"" : "\"") + HexColour(colour) + "\"";
    return data + "]";
}

// One half width for each time-range row, in row order, matching the values of the map-range
// select; the script treats row 0 as cumulative, where the half width is not used.
std::string HalfWidthsData() {
    std::string data = "[";
    for (int row = 0; row < kTimeRangeRowCount; ++row) data += (row > 0 ? "," : "") + std::to_string(TimeRangeHalfWidth(row));
    return data + "]";
}

}  // namespace

// The map field is drawn once, as an inline SVG, and the canvas laid over it is filled by the
// script from the data attributes.
std::string HtmlMapView(const AnalysisResult& result) {
    // The canvas is twice this size, and the script scales its drawing by the ratio of canvas
    // width to data-size, so the mark coordinates stay in Map View pixels.
    SvgCanvas field(kMapPictureSize, kMapPictureSize);
    DrawMapField(field, result.map.currentMap);
    // A negative match length is clamped to 0, so the slider's range is never inverted.
    const std::string length = std::to_string(std::max(result.match.lengthSeconds, 0));
    // data-step is how far each Play tick moves the slider, one tick every 100 ms.
    std::string html = "<h2>Map</h2>\n<div id=\"map\" data-size=\"" + std::to_string(kMapPictureSize) +
                       "\" data-step=\"" + std::to_string(kFastStep) + "\" data-half-widths=\"" + HalfWidthsData() +
                       "\" data-colours=\"" + HtmlEscaped(ColoursData(result)) + "\" data-marks=\"" +
                       MarksData(result.marks) + "\">\n<div class=\"map-picture\">" + InlineSvg(field.Document()) +
                       "<canvas id=\"map-marks\" width=\"" + std::to_string(kShownSize) + "\" height=\"" +
                       std::to_string(kShownSize) + "\"></canvas></div>\n";
    // The slider starts at the match's length, so the first drawing shows every mark up to the
    // end.
    html += "<div class=\"filters\"><label>Time <input type=\"range\" id=\"map-time\" min=\"0\" max=\"" + length +
            "\" value=\"" + length + "\" step=\"1\"></label> <span id=\"map-label\" class=\"time\"></span> "
            "<button type=\"button\" id=\"map-play\">Play</button></div>\n<div class=\"filters\">" +
            Select("map-range", kTimeRangeRows) + " <select id=\"map-player\">" + Option(0, "All Players");
    // Player options are numbered from 1, with 0 for all players; the script compares a mark's
    // player index with the chosen value minus one.
    for (std::size_t index = 0; index < result.players.size(); ++index)
        html += Option(static_cast<int>(index) + 1, Utf8FromUtf16(VisibleName(result.players[index].name)));
    // The kind filter is built from the same rows as the command filter, so a kind's index is its
    // value.
    html += "</select> " + Select("map-kind", kCommandFilterRows) + " <span id=\"map-shown\"></span></div>\n</div>\n";
    return html;
}

// The view refers to a string literal with static storage, so it stays valid for the whole
// program.
std::string_view HtmlMapScript() { return kScript; }

}  // namespace tarnwick::cli
