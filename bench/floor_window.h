// The body both text floors show: a label, a 9 x 3 table of digits and a push button. The menus
// and the size are each floor's own.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

inline void fillFloorWindow(QMainWindow& window) {
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Начнём?"), central));
    auto* table = new QTableWidget(3, 9, central);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c) table->setItem(r, c, new QTableWidgetItem(QString::number((r * 9 + c) % 9 + 1)));
    layout->addWidget(table);
    layout->addWidget(new QPushButton(QStringLiteral("Начнём!"), central));
    window.setCentralWidget(central);
}
