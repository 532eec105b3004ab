import QtQuick
import Controls

View {
    startsShown: true
    z: Theme.zDialog - 1

    Slab {
        id: banner
        objectName: "banner"
        // Set while the computer is open. The banner then keeps to the computer's bar, in the room between its title
        // and the counters, which is the one place where it covers no entry or button of the page below; a text too
        // long for that room shrinks to fit. Over the world it stands high in the middle, under the delivery banner and
        // above the till's screen, whose amounts a customer at the counter is paying.
        property bool docked: false
        // Set while the player stands at a till. The customer being served stands in the middle of that view, with the
        // till's screen to its left and the goods below, so the banner then keeps to the right, over the shelves
        // behind, and wraps to stay clear of the customer's head.
        property bool atTill: false
        // The head of a customer in a brimmed hat reaches a tenth of the width right of the middle, or on a tall screen
        // a sixth of the height.
        readonly property real tillRoom: parent.width / 2 - Math.max(0.1 * parent.width, 0.17 * parent.height) - 48
        // The room in the bar, from the side where the title begins: the title ends before 372 in every language,
        // and the counters begin 466 from the other edge.
        readonly property real roomStart: 372
        readonly property real room: parent.width - 482 - roomStart

        x: docked ? Theme.start(roomStart + (room - width) / 2, width, parent.width, LayoutMirroring.enabled)
                  : atTill ? parent.width - width - 24 : (parent.width - width) / 2
        y: docked ? 8 : atTill ? 170 : 150
        width: docked ? Math.min(message.textWidth + 40, room)
                      : atTill ? Math.min(message.textWidth + 72, tillRoom) : message.textWidth + 72
        height: docked ? 70 : message.height + 24
        tone: Theme.blue

        Label {
            id: message
            objectName: "message"
            anchors.centerIn: parent
            width: banner.docked ? banner.room - 40 : banner.atTill ? banner.tillRoom - 72 : 620
            height: banner.docked ? 54 : implicitHeight
            wrap: true
            size: banner.docked ? 24 : 28
            outlined: true
        }
    }
}
