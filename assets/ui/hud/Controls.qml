import QtQuick
import Controls

View {
    startsShown: true
    z: Theme.zControls
    // The thumbs that walk and look keep their sides whatever the language, as the gestures tutorial shows them.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    property int sceneLayer: 13

    component MoveArea: Item {
        objectName: "moveArea"
        anchors { left: parent.left; bottom: parent.bottom }
        width: parent.width * 0.42
        height: parent.height * 0.85

        Stick {
            objectName: "moveStick"
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 64; bottomMargin: 40 }
            controlPath: "<Gamepad>/rightStick"
            direct: false
            icon: "move"
        }
    }

    Item {
        objectName: "twoSticks"
        anchors.fill: parent

        MoveArea {}
        Item {
            objectName: "lookArea"
            anchors { right: parent.right; bottom: parent.bottom }
            width: parent.width * 0.42
            height: parent.height * 0.85

            Stick {
                objectName: "lookStick"
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 64; bottomMargin: 40 }
                controlPath: "<Gamepad>/leftStick"
                direct: false
                icon: "look"
            }
        }
    }

    Item {
        objectName: "stickAndDrag"
        anchors.fill: parent
        visible: false

        Item { objectName: "lookArea"; anchors.fill: parent }
        MoveArea {}
    }
}
