import QtQuick
import Controls

Dialog {
    titleKey: "UI_SETTINGS"
    panelWidth: 1000
    panelHeight: 560

    component Option: Line {
        property alias switchName: toggle.objectName

        height: 76

        Switch { id: toggle; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
    component Command: Button {
        width: parent.width
        height: 72
        look: "secondary"
    }

    Column {
        anchors.left: parent.left
        width: 520

        Option { captionKey: "SETTINGS_MUSIC"; switchName: "music" }
        Option { captionKey: "SETTINGS_SOUND"; switchName: "sound" }
        Option { captionKey: "SETTINGS_DUAL_STICKS"; switchName: "dualSticks" }
        Option { captionKey: "SETTINGS_LOW_RESOLUTION"; switchName: "lowResolution" }
        Line { captionKey: "SETTINGS_SENSITIVITY"; height: 60 }
        Slider { objectName: "sensitivity"; width: parent.width; from: 0.3; to: 2; value: 1 }
    }
    Column {
        anchors.right: parent.right
        width: 360
        spacing: 18

        Card {
            objectName: "language"
            width: parent.width
            height: 84

            IconButton { objectName: "previousLanguage"; x: Theme.start(8, width, parent.width, LayoutMirroring.enabled); y: 8; width: 68; height: 68; icon: Theme.mirrored ? "right" : "left" }
            Label { objectName: "languageName"; anchors { fill: parent; leftMargin: 84; rightMargin: 84 } size: 30 }
            IconButton { objectName: "nextLanguage"; x: Theme.start(parent.width - 76, width, parent.width, LayoutMirroring.enabled); y: 8; width: 68; height: 68; icon: Theme.mirrored ? "left" : "right" }
        }
        Command { objectName: "rename"; textKey: "SETTINGS_RENAME" }
        Command { objectName: "privacy"; textKey: "SETTINGS_PRIVACY" }
        Command { objectName: "moreGames"; textKey: "SETTINGS_MORE_GAMES" }
        Command { objectName: "restore"; textKey: "SETTINGS_RESTORE" }
        Command { objectName: "newGame"; textKey: "SETTINGS_NEW_GAME"; look: "danger" }
    }
    TapArea { objectName: "unmarked"; x: Theme.start(-32, width, parent.width, LayoutMirroring.enabled); y: -72; width: 70; height: 60 }
}
