import QtQuick
import Controls

Entry {
    id: root
    property alias accent: article.accent

    height: 214

    Article { id: article }
    Row {
        objectName: "incomeBoost"
        visible: false
        x: Theme.start(144, width, parent.width, LayoutMirroring.enabled)
        y: 54
        spacing: 6

        Icon { size: 30; name: "chart"; tint: Theme.green }
        Label { objectName: "incomeBoostValue"; size: 22; color: Theme.green }
        Label { size: 22; color: Theme.inkSoft; width: Math.min(implicitWidth, root.width - 260); textKey: "UI_DAY_SUMMARY_INCOME" }
    }
}
