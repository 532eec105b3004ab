import QtQuick
import Controls

// One of every control.
Item {
    anchors.fill: parent

    Stick { objectName: "stick"; x: 24; y: parent.height - 200; icon: "move" }
    Pill { x: 16; y: 16; width: 190; Label { objectName: "gems"; anchors.fill: parent; outlined: true; text: "<sprite index=1> 250" } }
    ProgressRing { x: 60; y: 120; fill: 0.7 }
    Button { objectName: "open"; x: 16; y: 260; width: 190; text: "Open" }

    Panel {
        anchors { fill: parent; margins: 24; leftMargin: 230 }

        Column {
            x: 24
            y: 24
            spacing: 14

            TabBar {
                objectName: "tabs"
                Tab { objectName: "tab"; text: "Products"; icon: "cart"; checked: true }
                Tab { objectName: "tab"; text: "Bank"; Badge {} }
            }
            Row {
                spacing: 10
                Button { objectName: "buy"; text: "Buy $12.50" }
                Button { look: "video"; text: "Free" }
                Button { objectName: "sold"; text: "Far too long a caption"; width: 200; enabled: false }
            }
            Row {
                spacing: 10
                Button { look: "danger"; text: "Sell" }
                Button { look: "premium"; text: "<sprite=1> 20" }
                IconButton { icon: "settings" }
                IconButton { icon: "lock"; look: "plain"; tone: Theme.well }
            }
            Row {
                spacing: 40
                Switch { objectName: "music"; checked: true }
                CheckBox { checked: true }
                DropDown { objectName: "choice"; options: ["Low", "Medium", "High"] }
            }
            Slider { objectName: "slider"; value: 0.4; width: 600 }
            TextField { objectName: "name"; placeholder: "Store name" }
            Label { objectName: "note"; text: "Profit: <color=green>+$5.00</color> and <color=red>open tag <sprite=0>" }
            Label { text: "ادفع <sprite=1> 25 لتسريع التوصيل"; size: 32 }
        }
        ScrollView {
            objectName: "list"
            anchors { right: parent.right; margins: 24; top: parent.top }
            width: 300
            height: 400

            Column { objectName: "rows"; spacing: 10 }
        }
    }
    Dialog {
        objectName: "dialog"
        titleKey: "TITLE"

        Label { objectName: "message"; width: parent.width; wrap: true; textKey: "MESSAGE"; size: 30 }
        Button { objectName: "pay"; text: "OK"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
    }
}
