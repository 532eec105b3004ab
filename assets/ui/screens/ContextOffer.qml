import QtQuick
import Controls

Dialog {
    z: Theme.zComputer + 2
    panelWidth: 660
    panelHeight: 470

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin

        BankEntry { objectName: "dollars100" }
        BankEntry { objectName: "dollars500"; heap: 2 }
        BankEntry { objectName: "dollars1000"; heap: 3 }
        BankEntry { objectName: "dollars10000"; heap: 4 }
        BankEntry { objectName: "premium250"; picture: "ui/sprites/1"; heap: 2 }
        BankEntry { objectName: "premium600"; picture: "ui/sprites/1"; heap: 3 }
        BankEntry { objectName: "premium1000"; picture: "ui/sprites/1"; heap: 4 }
        BankEntry { objectName: "dollarsVideo"; video: true }
        BankEntry { objectName: "premiumVideo"; picture: "ui/sprites/1"; video: true }
    }
    Button { objectName: "bank"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 300; look: "secondary"; icon: "bank"; textKey: "UI_BANK" }
}
