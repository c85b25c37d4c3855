// A real main window, shown offscreen, with traps that the test lays itself.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include "media/form2.h"
#include "store/data_folder.h"
#include "tests/support/field_places.h"
#include "tests/support/scripted_source.h"
#include "ui/main/field_box.h"
#include "ui/main/form1.h"
#include "ui/main/token_box.h"

namespace veskor::testing {

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every scatter of the test lays its traps at column 29, row 0, out of the way.
        auto source = std::make_unique<ScriptedSource>(std::vector<double>{0.99, 0.0});
        random = source.get();
        // The data folder is the current directory at this moment, as in the game's main().
        form2 = std::make_unique<Form2>(CurrentDataFolder());
        form = std::make_unique<Form1>(*form2, std::move(source));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        form2.reset();
    }

    // Replaces the layout with exactly these trap cells.
    void LayTraps(std::initializer_list<std::pair<int, int>> cells)
    {
        form->field.SweepTraps();
        for (auto [i, j] : cells)
            form->field.trapmap[i][j] = 1;
    }
    // A key pressed as the player does: it goes to the control that holds the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), key, mods);
    }
    int TokenColumn() const { return static_cast<int>(std::floor(form->field.tokenx / 5)); }
    int TokenRow() const { return static_cast<int>(std::floor(form->field.tokeny / 5)); }
    QString Minrad() const { return form->minrad->text(); }
    QString Kolmin() const { return form->kolmin->text(); }
    // The colour the field's drawing has at a point in field millimetres.
    QColor DrawingAt(double xMm, double yMm)
    {
        const QImage& layer = form->pole->Layer();
        if (layer.isNull())
            return Qt::transparent;
        const double k = 1440.0 / 25.4 / 15.0 * layer.devicePixelRatio();
        return layer.pixelColor(static_cast<int>(xMm * k), static_cast<int>(yMm * k));
    }

    // The token's box on the field's drawing, in logical pixels.
    QRect TokenBoxOnDrawing() const
    {
        return form->kvorlik->geometry().translated(-form->pole->contentsRect().topLeft());
    }
    // The colour of the field's drawing at a logical pixel; every device pixel in it is checked
    // to be the same, so a drawing off the logical grid shows as transparent.
    QColor DrawingPixel(QPoint p)
    {
        const QImage& layer = form->pole->Layer();
        if (layer.isNull())
            return Qt::transparent;
        const int dpr = static_cast<int>(layer.devicePixelRatio());
        const QRgb first = layer.pixel(p * dpr);
        for (int y = 0; y < dpr; ++y)
            for (int x = 0; x < dpr; ++x)
                if (layer.pixel(p * dpr + QPoint(x, y)) != first)
                    return Qt::transparent;
        return QColor::fromRgba(first);
    }

    std::unique_ptr<Form2> form2;
    std::unique_ptr<Form1> form;
    ScriptedSource* random = nullptr;
};

} // namespace veskor::testing
