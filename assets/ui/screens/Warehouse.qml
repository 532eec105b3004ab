import QtQuick
import Controls

Dialog {
    titleKey: "UI_WAREHOUSE"
    panelWidth: 1160
    panelHeight: 580

    component Stock: Rectangle {
        property alias headingKey: heading.textKey

        width: 540
        height: parent.height
        radius: Theme.radius
        color: Theme.well

        Label { id: heading; y: 8; width: parent.width; size: 28 }
        Label { objectName: "empty"; anchors.centerIn: parent; width: 440; wrap: true; color: Theme.inkSoft; textKey: "UI_WAREHOUSE_EMPTY" }
        ScrollView {
            anchors { fill: parent; margins: 10; rightMargin: 2; topMargin: 54 }

            Column { objectName: "rows"; spacing: 8 }
        }
    }

    Item {
        objectName: "content"
        anchors.fill: parent

        Stock { objectName: "products"; anchors.left: parent.left; headingKey: "UI_PRODUCTS" }
        Stock { objectName: "furniture"; anchors.right: parent.right; headingKey: "UI_FURNITURE" }
    }
}
