import QtQuick
import Controls

View {
    id: root
    widgetKind: "GameUIView"
    z: Theme.zHud
    property bool inRegister: false

    component Action: Button {
        objectName: "action"
        widgetKind: "AnimatedButton"
        labelName: "actionName"
        look: "secondary"
        width: 360
        height: 115
        radius: 28
        textSize: 42
    }

    IconButton { objectName: "settings"; anchors { right: parent.right; rightMargin: 20 } y: 12; width: 68; height: 68; icon: "settings" }

    Item {
        // Above the look stick. In a register, where the sticks are gone, it stands higher still, over the far end of
        // the belt, whose goods would otherwise lie under it. The end of the day is offered here too, under the
        // actions, so that it stands beside the thumb and not over the till. It keeps that side in every language, as
        // the sticks do.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors { right: parent.right; rightMargin: 20; bottom: parent.top; bottomMargin: root.inRegister ? -320 : -480 }
        scale: 0.64

        Column {
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: 10

            Column {
                objectName: "actions"
                visible: false
                spacing: 10

                Action {}
                Action {}
                Action {}
                Action {}
                Action {}
            }
            Button {
                objectName: "endDay"
                visible: false
                width: 360
                height: 115
                radius: 28
                textSize: 42
                iconSize: 52
                look: "premium"
                icon: "moon"
                textKey: "UI_END_DAY"
            }
        }
    }
}
