pragma Singleton
import QtQuick
import Engine

// Every colour and measure that screens share. Units are pixels of a 1280x720 screen.
QtObject {
    readonly property string font: "Quicksand Even" // Made by the engine from the installed Quicksand.
    readonly property int textSmall: 20
    readonly property int textBody: 26
    readonly property int textLarge: 32
    readonly property int textTitle: 40
    readonly property int textHuge: 64

    readonly property color ink: "#27385c"
    readonly property color inkSoft: "#66769a"
    readonly property color paper: "#fffaf0"
    readonly property color card: "#ffffff"
    readonly property color well: "#e6edf7"
    readonly property color line: "#cbd7ea"
    readonly property color shade: "#a6142240" // Behind a dialog.
    readonly property color glass: "#e01c2b4d" // Behind text that lies over the world.

    readonly property color green: "#3fbb4e"
    readonly property color blue: "#2f9bf0"
    readonly property color red: "#f2564f"
    readonly property color purple: "#9a62ee"
    readonly property color orange: "#ff9a1f"
    readonly property color yellow: "#ffd23e"
    readonly property color grey: "#aab4c6"

    readonly property int radius: 18
    readonly property int gap: 16
    readonly property int margin: 24
    readonly property int buttonHeight: 76
    // The strip along the bottom that belongs to the message line: controls other than the sticks keep above it.
    readonly property int messageBand: 100

    // The z of a top layout.
    readonly property int zControls: 0
    readonly property int zHud: 10
    readonly property int zScreen: 20
    readonly property int zPopup: 30
    readonly property int zComputer: 40
    readonly property int zDialog: 50
    readonly property int zOverlay: 60
    readonly property int zDevice: 100 // What the phone itself shows: ads, purchase sheets, web views.

    // A language that reads from the right mirrors every layout: anchors, rows, grids and lists turn round by
    // themselves, and a box placed by its x goes through start(), given its own LayoutMirroring.enabled, which then
    // measures the x from the right. The phone's own sheets and the sticks keep their sides.
    readonly property bool mirrored: Strings.rightToLeft
    function start(x, width, room, mirrored) {
        return mirrored ? room - x - width : x
    }

    function lookColor(look) {
        return { primary: green, secondary: blue, danger: red, video: purple, premium: orange, plain: card }[look]
    }
}
