import QtQuick
import Controls

// Stands at the side, so that the till and the change on the counter stay in view, above the message band and below
// the delivery banner, which reaches over this side on a screen of 16:9.
View {
    id: root
    z: Theme.zScreen
    // The drawer keeps its side of the till, whose change would otherwise go out of view, in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    component Money: TapArea {
        id: money
        property string picture
        property alias text: value.text
        property alias textKey: value.textKey
        property int pictureWidth: 116

        width: 204
        height: 64

        Slab {
            anchors.fill: parent
            tone: Theme.card
            sunk: money.pressed

            Picture {
                x: Theme.start(6, width, parent.width, LayoutMirroring.enabled)
                anchors.verticalCenter: parent.verticalCenter
                width: money.pictureWidth
                height: money.pictureWidth
                picture: "_Sprites/" + money.picture
            }
            Label {
                id: value
                anchors { fill: parent; leftMargin: money.pictureWidth + 6; rightMargin: 8 }
                size: Theme.textLarge
            }
        }
    }
    component Coin: Money {
        width: 164
        pictureWidth: 64
    }

    Panel {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: Theme.messageBand - 80 * (1 - root.progress)
        width: 408
        height: 444
        color: Theme.ink

        Grid {
            anchors.centerIn: parent
            columns: 2
            spacing: 8

            Coin { objectName: "coin50"; picture: "Coin50" }
            Money { objectName: "note50"; picture: "Note50" }
            Coin { objectName: "coin25"; picture: "Coin25" }
            Money { objectName: "note20"; picture: "Note20" }
            Coin { objectName: "coin10"; picture: "Coin10" }
            Money { objectName: "note10"; picture: "Note10" }
            Coin { objectName: "coin5"; picture: "Coin5" }
            Money { objectName: "note5"; picture: "Note5" }
            Coin { objectName: "coin1"; picture: "Coin1" }
            Money { objectName: "note1"; picture: "Note1" }
            Button { objectName: "reset"; width: 164; height: 64; look: "danger"; textKey: "CHECKOUT_TAKE_BACK" }
            Button { objectName: "confirm"; width: 204; height: 64; icon: "check"; textKey: "CHECKOUT_GIVE" }
        }
    }
}
