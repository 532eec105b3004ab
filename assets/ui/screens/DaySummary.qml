import QtQuick
import Controls

Dialog {
    closable: false
    panelWidth: 680
    panelHeight: 590

    Column {
        y: -8
        width: parent.width

        Line { captionKey: "UI_DAY_SUMMARY_CUSTOMERS"; valueName: "customers" }
        Line { captionKey: "UI_DAY_SUMMARY_ITEMS"; valueName: "itemsSold" }
        Line { captionKey: "UI_DAY_SUMMARY_INCOME"; valueName: "income" }
        Line { captionKey: "UI_DAY_SUMMARY_EXPENSES"; valueName: "expenses" }
        Line { captionKey: "UI_DAY_SUMMARY_BILLS"; valueName: "bills" }
        Rectangle { width: parent.width; height: 3; color: Theme.line }
        Line { captionKey: "UI_PROFIT"; valueName: "profit"; size: 34; height: 64 }
        Line { captionKey: "UI_DAY_SUMMARY_BONUS"; valueName: "bonus" }
        Line { captionKey: "UI_DAY_SUMMARY_BALANCE"; valueName: "balance"; size: 34; height: 64 }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        Button { objectName: "bonusButton"; labelName: "bonusAmount"; width: 280; look: "video" }
        Button { objectName: "nextDay"; width: 280; textKey: "UI_NEXT_DAY" }
    }
}
