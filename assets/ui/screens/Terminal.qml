import QtQuick
import Controls

// Stands at the side, so that the amount on the till stays in view, above the message band and below the delivery
// banner, which reaches over this side on a screen of 16:9.
View {
    id: root
    z: Theme.zScreen
    // A card terminal's keys and amount run from the left in every language, and the till it stands beside stays put.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    component Key: Button {
        width: 104
        height: 64
        look: "plain"
        textSize: Theme.textTitle
    }

    Panel {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: Theme.messageBand - 80 * (1 - root.progress)
        width: 364
        height: 444
        color: Theme.ink

        Column {
            anchors.centerIn: parent
            spacing: 8

            Rectangle {
                width: 328
                height: 64
                radius: 14
                color: "#c9f2d9"

                Label { x: Theme.start(16, width, parent.width, LayoutMirroring.enabled); height: parent.height; text: "$"; size: Theme.textTitle; color: Theme.inkSoft }
                Label {
                    objectName: "payment"
                    anchors { fill: parent; leftMargin: 52; rightMargin: 16 }
                    size: 52
                    align: Text.AlignRight
                }
            }
            Grid {
                columns: 3
                spacing: 8

                Key { objectName: "key1" }
                Key { objectName: "key2" }
                Key { objectName: "key3" }
                Key { objectName: "key4" }
                Key { objectName: "key5" }
                Key { objectName: "key6" }
                Key { objectName: "key7" }
                Key { objectName: "key8" }
                Key { objectName: "key9" }
                Key { objectName: "dot"; text: "." }
                Key { objectName: "key0" }
                Key { objectName: "backspace"; look: "premium"; icon: "backspace"; iconSize: 52 }
            }
            Button { objectName: "confirm"; width: 328; height: 64; icon: "check"; textKey: "CHECKOUT_CHARGE" }
        }
    }
}
