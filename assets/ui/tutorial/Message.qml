import QtQuick
import Controls

View {
    id: root
    z: Theme.zHud

    Rectangle {
        objectName: "content"
        // Narrow and on the left in every language, beside the stick: the thing a step asks for is aimed at in the
        // middle, and the action buttons keep the right.
        x: Theme.margin - 60 * (1 - root.progress)
        y: 200
        width: 240
        height: text.y + text.height + 14
        radius: Theme.radius
        color: Theme.glass

        Slab {
            x: Theme.start(14, width, parent.width, LayoutMirroring.enabled)
            y: -18
            width: Math.min(210, heading.implicitWidth + 36)
            height: 44
            radius: 14
            tone: Theme.orange

            Label { id: heading; objectName: "title"; anchors.fill: parent; size: 22; outlined: true; outlineColor: Qt.darker(Theme.orange, 1.35) }
        }
        Label { id: text; objectName: "text"; x: Theme.start(18, width, parent.width, LayoutMirroring.enabled); y: 34; width: 204; wrap: true; size: 22; align: Text.AlignLeft; color: "white" }
    }
}
