import QtQuick
import Controls
import "../screens"

View {
    widgetKind: "GameUIView"
    blocksTouches: true
    hidesWorld: true
    z: Theme.zComputer

    component MainTab: Toggle {
        id: tab
        property alias icon: glyph.name
        property alias textKey: caption.textKey

        width: 132
        height: 96

        Slab {
            anchors.fill: parent
            tone: tab.checked ? Theme.blue : "#3a5185"
            sunk: tab.pressed

            Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 44 }
            Label { id: caption; x: Theme.start(6, width, parent.width, LayoutMirroring.enabled); y: 56; width: parent.width - 12; size: 19; color: "white" }
        }
    }
    component Filter: Toggle {
        id: filter
        property alias textKey: caption.textKey

        width: (parent.width - 4 * parent.spacing) / 5
        height: 54
        checked: true

        Card {
            anchors.fill: parent
            radius: 27
            color: filter.checked ? "#e1f1ff" : Theme.card
            border.color: filter.checked ? Theme.blue : Theme.line
        }
        Icon { objectName: "mark"; x: Theme.start(10, width, parent.width, LayoutMirroring.enabled); y: 15; size: 24; name: "check" }
        Label { id: caption; anchors { fill: parent; leftMargin: 36; rightMargin: 10 } size: 19; color: filter.checked ? Theme.ink : Theme.grey }
    }
    component SubTab: Tab {
        width: (parent.width - 3 * parent.spacing) / 4
        height: 64
    }
    component Pack: BankEntry {
        width: parent?.cellWidth ?? 232
    }
    component SubPage: Page {
        cardWidth: 460
        headerHeight: 70
    }

    Rectangle { anchors.fill: parent; color: Theme.ink }
    Icon { x: Theme.start(30, width, parent.width, LayoutMirroring.enabled); y: 20; size: 48; name: "cart"; tint: Theme.yellow }
    Label { objectName: "title"; x: Theme.start(92, width, parent.width, LayoutMirroring.enabled); y: 20; size: 36; color: "white"; textKey: "UI_COMPUTER" }
    IconButton { objectName: "close"; anchors { right: parent.right; rightMargin: 20 } y: 10; width: 68; height: 68; look: "danger"; icon: "close" }

    Item {
        objectName: "content"
        // The space below the title. Narrow screens scale the content down about its middle, so it is laid out larger
        // by as much and still fills that space, with room for more entries.
        readonly property real spaceWidth: parent.width - 28
        readonly property real spaceHeight: parent.height - 100

        width: spaceWidth / scale
        height: spaceHeight / scale
        x: 14 + (spaceWidth - width) / 2
        y: 86 + (spaceHeight - height) / 2

        Column {
            objectName: "mainTabs"
            property string widgetKind: "ToggleGroup"

            x: Theme.start(0, width, parent.width, LayoutMirroring.enabled)
            spacing: 8

            MainTab { id: products; objectName: "productsTab"; icon: "box"; textKey: "UI_PRODUCTS"; checked: true; Badge { objectName: "productsDot" } }
            MainTab { objectName: "managementTab"; icon: "chart"; textKey: "UI_MANAGEMENT"; Badge { objectName: "managementDot" } }
            MainTab { id: furniture; objectName: "furnitureTab"; icon: "shelf"; textKey: "UI_FURNITURE" }
            MainTab { id: decorations; objectName: "decorationsTab"; icon: "plant"; textKey: "UI_DECORATIONS" }
            MainTab { objectName: "bankTab"; icon: "bank"; textKey: "UI_BANK" }
            MainTab { objectName: "looksTab"; icon: "paint"; textKey: "UI_LOOKS" }
        }
        Rectangle {
            anchors { fill: parent; leftMargin: 146 }
            radius: 24
            color: Theme.paper

            Item {
                anchors { fill: parent; margins: 14 }

                Item {
                    anchors { fill: parent; rightMargin: cart.width + 4 }

                    Page {
                        objectName: "productsPage"
                        headerHeight: 58

                        Row {
                            width: parent.width - 12
                            spacing: 6

                            Filter { objectName: "produceFilter"; textKey: "UI_FILTER_PRODUCE" }
                            Filter { objectName: "shelfFilter"; textKey: "UI_FILTER_SHELF" }
                            Filter { objectName: "fridgeFilter"; textKey: "UI_FILTER_FRIDGE" }
                            Filter { objectName: "freezerFilter"; textKey: "UI_FILTER_FREEZER" }
                            Filter { objectName: "standFilter"; textKey: "UI_FILTER_STAND" }
                        }
                        Label { objectName: "noProducts"; anchors.centerIn: parent; wrap: true; color: Theme.inkSoft; textKey: "UI_NO_FILTER" }
                    }
                    Page { objectName: "furniturePage" }
                    Page { objectName: "decorationsPage" }
                }
                Item {
                    anchors.fill: parent
                    visible: products.checked || furniture.checked || decorations.checked

                    Cart { id: cart; objectName: "cart"; anchors.right: parent.right; height: parent.height }
                }
                View {
                    objectName: "managementPage"
                    duration: 0

                    SubPage { objectName: "licensesPage" }
                    SubPage { objectName: "expansionsPage" }
                    SubPage { objectName: "servicesPage" }
                    SubPage { objectName: "itemsPage" }
                    TabBar {
                        objectName: "managementTabs"
                        width: parent.width - 12

                        SubTab { objectName: "licensesTab"; textKey: "UI_LICENSES"; checked: true; Badge { objectName: "licensesDot" } }
                        SubTab { objectName: "expansionsTab"; textKey: "UI_EXPANSIONS"; Badge { objectName: "expansionsDot" } }
                        SubTab { objectName: "servicesTab"; textKey: "UI_SERVICES"; Badge { objectName: "servicesDot" } }
                        SubTab { objectName: "itemsTab"; textKey: "UI_TOOLS" }
                    }
                }
                Page {
                    objectName: "bankPage"
                    cardWidth: 220
                    cards: [
                        Pack { objectName: "dollarsVideo"; video: true },
                        Pack { objectName: "premiumVideo"; picture: "ui/sprites/1"; video: true },
                        Pack { objectName: "removeAds"; picture: "ui/art/noAds"; nameKey: "UI_NO_ADS" },
                        Pack { objectName: "removeBills"; picture: "ui/art/noBills"; nameKey: "UI_NO_BILLS" },
                        Pack { objectName: "dollars100" },
                        Pack { objectName: "dollars500"; heap: 2 },
                        Pack { objectName: "dollars1000"; heap: 3 },
                        Pack { objectName: "dollars10000"; heap: 4 },
                        Pack { objectName: "premium250"; picture: "ui/sprites/1"; heap: 2 },
                        Pack { objectName: "premium600"; picture: "ui/sprites/1"; heap: 3 },
                        Pack { objectName: "premium1000"; picture: "ui/sprites/1"; heap: 4 }
                    ]
                }
                View {
                    objectName: "looksPage"
                    duration: 0

                    SubPage { objectName: "wallsPage" }
                    SubPage { objectName: "floorsPage" }
                    SubPage { objectName: "ceilingsPage" }
                    SubPage { objectName: "exteriorsPage" }
                    TabBar {
                        objectName: "looksTabs"
                        width: parent.width - 12

                        SubTab { objectName: "wallsTab"; textKey: "UI_WALLS"; checked: true }
                        SubTab { objectName: "floorsTab"; textKey: "UI_FLOORS" }
                        SubTab { objectName: "ceilingsTab"; textKey: "UI_CEILINGS" }
                        SubTab { objectName: "exteriorsTab"; textKey: "UI_EXTERIORS" }
                    }
                }
            }
        }
    }
}
