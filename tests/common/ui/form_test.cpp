/*
 * Drives a small form with synthetic keys and clicks and checks how focus, value checks, messages
 * and notices behave. The fixture opens the form inside the driver's program and gets control back
 * while exec is still running, so a test body alternates between sending input and reading what
 * the window shows. Callbacks on the controls count checks and saves in the fixture, and tests
 * compare those counters after an input. A message box has to be answered before focus or text is
 * read, because the driver refuses to look past one.
 */
#include "base/failure.h"
#include "common/ui/form.h"
#include "common/ui/grid.h"
#include "common/ui/theme.h"
#include "tests/driver/clerk.h"

#include <QClipboard>
#include <QWindow>
#include <QtTest/QTest>

namespace {

struct Line {
    QString code;
    QString name;
    Decimal<2> quantity;
};

class FormTest : public testing::Test {
protected:
    FormTest() {
        clerk.start([this] {
            prepare_application();
            Form window(nullptr, {.name = "form"});
            furnish(window);
            return window.exec();
        });
    }

    // Runs for the fixture's form and again for the younger form of a later test. The second run
    // points lines at the newer grid, while checks and saves keep counting for both.
    void furnish(Form& form) {
        auto* checked = new TextBox("checked", 5, Typing::capitals);
        lines = new Grid<Line>(
            "Grid1", {{.heading = "Código", .width = 8, .cell = &Line::code, .editable = true, .limit = 8},
                      {"Nombre", 20, &Line::name},
                      {"Cantidad", 10, &Line::quantity, "9,999.99", true}});
        lines->set_rows({{}});
        form.add_to_body({checked, new NumberBox("amount", "999,999.99"), new DateBox("date"), lines});
        form.add_to_band({new Button("save", {"&Guardar"}, [this] { ++saves; }),
                          new Button("fail", {"Falla"}, [] { throw Failure("No se encontró IN_ITEMS"); })});
        // The pointer to checked is copied, since the local variable ends with furnish; form is
        // held by reference and must outlive the callbacks.
        form.on_leave(checked, [=, this, &form](Leave) { return check(form, checked->text()); });
        // Returning true lets the focus go. Only column 0 is checked and counted, so leaving a
        // quantity does not raise checks.
        lines->on_leave_cell([this, &form](int row, int column, Leave) {
            return column != 0 || check(form, lines->rows()[row].code);
        });
        // The row count is read after the blank row is added: one row becomes two, and the focus
        // goes to cell 1, 0.
        lines->on_past_end([this] {
            lines->change_all([](auto& rows) { rows.emplace_back(); });
            lines->go_to(lines->row_count() - 1, 0);
        });
    }

    // Gives true when the box may be left. The count rises before the verdict, so refused attempts
    // count too. "mal" is refused because the box has already turned it into "MAL".
    bool check(Form& form, const QString& text) {
        ++checks;
        return !form.refused(text == "MAL" ? Verdict{Refusal{"No vale", "Prueba"}} : Verdict{});
    }

    int checks = 0;
    int saves = 0;
    Grid<Line>* lines = nullptr;
    // Declared last, so destroyed first, while the counters that the form's callbacks write still
    // exist.
    Clerk clerk;
};

// Each way out is tried with a refused text and then with an accepted one. The counter is cleared
// after the first fill, so the 2 at the end of a round means one check per attempt.
TEST_F(FormTest, EveryWayOutOfABoxChecksItOnceAndCanBeRefused) {
    const std::function<void()> ways[] = {
        [&] { clerk.press(Qt::Key_Return); },
        [&] { clerk.press(Qt::Key_Tab); },
        [&] { clerk.press(Qt::Key_Backtab, Qt::ShiftModifier); },
        [&] { clerk.press(Qt::Key_Down); },
        [&] { clerk.click("date"); },
        [&] { clerk.click("date", Qt::RightButton); },
        [&] { clerk.click("save"); },
        [&] { clerk.press(Qt::Key_G, Qt::AltModifier); },
    };
    for (const auto& leave : ways) {
        clerk.fill("checked", "mal");
        checks = 0;
        const int saves_before = saves;
        leave();
        clerk.expect_message("No vale", "Prueba");
        EXPECT_EQ(clerk.focus(), "checked");
        EXPECT_EQ(saves, saves_before);

        clerk.fill("checked", "año");
        leave();
        EXPECT_NE(clerk.focus(), "checked");
        EXPECT_EQ(checks, 2);
    }
    // Two of the eight ways press the save button, by click and by Alt+G, and only their accepted
    // attempt saves.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(clerk.text("checked"), "AÑO");
}

// Five letters fill "checked", two decimals fill "amount" and eight digits fill "date". The focus
// moves on by itself after each, so typing without a single Enter ends in the grid.
TEST_F(FormTest, AFullBoxMovesOnAndEscapeClosesNothing) {
    clerk.type("ABCDE");
    EXPECT_EQ(checks, 1);
    clerk.type("12.50");
    clerk.type("29022016");
    EXPECT_EQ(clerk.focus(), "Grid1");
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(clerk.text("amount"), "12.50");
    EXPECT_EQ(clerk.text("date"), "29/02/2016");
}

// The fifth letter has already moved the focus to "amount", and an Enter or Tab coming next is
// swallowed. A digit, a click or a message in between ends that, so the Enter after it moves on to
// "date". Shift+Tab is not swallowed and goes back.
TEST_F(FormTest, TheEnterOrTabRightAfterAFullBoxIsThatMoveAndAnythingElseEndsIt) {
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { clerk.type("\n"); }, "amount"},
        {[&] { clerk.type("\t"); }, "amount"},
        {[&] { clerk.type("5\n"); }, "date"},
        {[&] {
             clerk.click("amount");
             clerk.type("\n");
         },
         "date"},
        {[&] {
             clerk.act([this] { tell(clerk.front_window(), "Aviso", "Prueba"); });
             clerk.expect_message("Aviso", "Prueba");
             clerk.type("\n");
         },
         "date"},
        {[&] { clerk.press(Qt::Key_Backtab, Qt::ShiftModifier); }, "checked"},
    };
    for (const auto& [after, focus] : cases) {
        clerk.fill("checked", "ABCDE");
        ASSERT_EQ(clerk.focus(), "amount");
        after();
        EXPECT_EQ(clerk.focus(), focus);
    }
    clerk.type("ABCDE\n\n");
    EXPECT_EQ(clerk.focus(), "date");
}

TEST_F(FormTest, NumbersAreTypedAsOnACalculator) {
    const std::pair<QString, QString> cases[] = {
        {"1234", "1,234.00"}, {"1,234.5", "1,234.50"}, {".5", "0.50"}, {"7-", "-7.00"}, {"", "0.00"},
    };
    for (const auto& [keys, display] : cases) {
        clerk.fill("amount", keys);
        EXPECT_EQ(clerk.text("amount"), display);
    }
    // The point is erased as a character of its own: 12.3 becomes 12. and then 12, so the 9 joins
    // the whole part.
    clerk.type("12.3");
    clerk.press(Qt::Key_Backspace);
    clerk.press(Qt::Key_Backspace);
    clerk.type("9");
    EXPECT_EQ(clerk.text("amount"), "129.00");
}

TEST_F(FormTest, ABoxSaysWhyItRefusesWhatWasTypedAndKeepsTheRest) {
    struct Case {
        const char* box;
        QString keys;
        QString reason;
        QString kept;
    };
    const Case cases[] = {
        {"amount", "1x", "En este campo se escriben sólo cifras y el punto decimal.", "1.00"},
        {"amount", "1234567", "Este campo admite hasta 6 cifras antes del punto.", "123,456.00"},
        {"amount", "1.2.", "El número ya tiene su punto decimal.", "1.20"},
        {"checked", "AĀ", "El carácter «Ā» no se puede guardar. Escriba otro en su lugar.", "A"},
        {"date", "32132026", "La fecha 32/13/2026 no existe: el mes va de 01 a 12.", "32/13/2026"},
        {"date", "0103\n", "La fecha está incompleta. Escríbala como dd/mm/aaaa.", "01/03/"},
        {"date", "01a", "La fecha se escribe con cifras, como dd/mm/aaaa.", "01//"},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.keys.toStdString());
        clerk.fill(refused.box, refused.keys);
        clerk.expect_message(refused.reason, "Dato no válido", Icon::exclamation);
        EXPECT_EQ(clerk.focus(), refused.box);
        EXPECT_EQ(clerk.text(refused.box), refused.kept);
        // A wrong date would not let the focus go, so the box is emptied before the next case.
        clerk.fill(refused.box, "");
    }
    clerk.fill("checked", "ABCDE");
    // The full box has passed the focus on. Clicking it again leaves ABCDE unselected, so F counts
    // as a sixth character.
    clerk.click("checked");
    clerk.type("F");
    clerk.expect_message("Este campo admite hasta 5 caracteres.", "Dato no válido", Icon::exclamation);
    EXPECT_EQ(clerk.text("checked"), "ABCDE");
    clerk.fill("checked", "AB");
    // A paste is taken whole or not at all: AB and CDEF make six characters and nothing is added,
    // while CDE makes exactly five.
    QApplication::clipboard()->setText("CDEF");
    clerk.press(Qt::Key_V, Qt::ControlModifier);
    clerk.expect_message("Lo que se quiso pegar no cabe: este campo admite hasta 5 caracteres.",
                         "Dato no válido", Icon::exclamation);
    EXPECT_EQ(clerk.text("checked"), "AB");
    QApplication::clipboard()->setText("CDE");
    clerk.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(clerk.text("checked"), "ABCDE");
    EXPECT_EQ(saves, 0);
}

TEST_F(FormTest, ADateBoxIsLeftOnlyWithADateOrBlank) {
    clerk.fill("date", "5/3/16\n");
    EXPECT_EQ(clerk.text("date"), "05/03/2016");
    clerk.fill("date", "30022016");
    clerk.expect_message("La fecha 30/02/2016 no existe: febrero de 2016 tiene 29 días.", "Dato no válido",
                         Icon::exclamation);
    EXPECT_EQ(clerk.focus(), "date");
    clerk.fill("date", "");
    clerk.type("\n");
    EXPECT_EQ(clerk.focus(), "Grid1");
    EXPECT_EQ(clerk.notice(), "");
}

TEST_F(FormTest, CellsAreCheckedOnceAndKeepWhatWasTyped) {
    clerk.click_cell(0, 0);
    // Clicking the cell left "checked", which counted a check; that one is cleared here.
    checks = 0;
    clerk.type("MAL\n");
    clerk.expect_message("No vale", "Prueba");
    clerk.click("save");
    clerk.expect_message("No vale", "Prueba");
    clerk.click_cell(0, 2);
    clerk.expect_message("No vale", "Prueba");
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(saves, 0);

    // The refusals left the focus in cell 0, 0. Enter after A1 skips the name, which is not marked
    // editable; Enter after 3 runs past the end and adds a row; Tab after B2 goes to the quantity.
    // Leaving A1 and B2 takes checks from 3 to 5.
    clerk.type("A1\n3\nB2\t4.5");
    clerk.click("save");
    EXPECT_EQ(checks, 5);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(clerk.rows(), (Rows{{"A1", "", "3.00"}, {"B2", "", "4.50"}}));
}

TEST_F(FormTest, AFailureIsShownAndLosesNothing) {
    clerk.type("AB");
    clerk.click("fail");
    clerk.expect_message("No se encontró IN_ITEMS", "TOL-VUR", Icon::stop);
    EXPECT_EQ(clerk.text("checked"), "AB");
}

TEST_F(FormTest, AWaitingNoticeUsesUpTheKeyThatEndsIt) {
    QString key = "none";
    // act comes back while this call still waits. The variable is written when a key ends the
    // wait, so it must outlive the step.
    clerk.act([&] { key = WaitWindowsCentrado(""); });
    EXPECT_EQ(clerk.notice(), "Presione una tecla para continuar...");
    clerk.type("xy");
    EXPECT_EQ(key, "x");
    EXPECT_EQ(clerk.text("checked"), "Y");
}

TEST_F(FormTest, ACentredNoticeThatDoesNotWaitGoesAfterItsTime) {
    clerk.act([] { WaitWindowsCentrado("Exportando...", "nowait", 1); });
    EXPECT_EQ(clerk.notice(), "Exportando...");
    clerk.wait_until([&] { return clerk.notice().isEmpty(); });

    // The second notice replaces the first before its time is up. The sleep outlasts the first
    // one's time, and the empty act gives the program a turn, after which "Listo" must still
    // stand.
    clerk.act([] {
        WaitWindowsCentrado("Exportando...", "NOWAIT", 1);
        passing_notice("Listo");
    });
    QTest::qSleep(1100);
    clerk.act([] {});
    EXPECT_EQ(clerk.notice(), "Listo");
}

TEST_F(FormTest, NothingInAFormAnswersWhileANoticeHoldsTheProgram) {
    // A form that is younger than the notice window meets events before it.
    clerk.act([] { passing_notice("Antes"); });
    clerk.act([this] {
        Form younger(clerk.front_window(), {.name = "younger", .close_box = true});
        furnish(younger);
        younger.exec();
    });
    clerk.click("save");
    const std::function<void()> inputs[] = {
        [&] { clerk.press(Qt::Key_Return); },
        [&] { clerk.click("save"); },
        [&] { clerk.click("date", Qt::RightButton); },
        [&] {
            clerk.act(
                [this] { QTest::keyPress(clerk.front_window()->windowHandle(), 'g', Qt::AltModifier); });
        },
        [&] { clerk.act([this] { clerk.front_window()->windowHandle()->close(); }); },
    };
    // The optional lets the notice be made inside act and still last through the loop.
    std::optional<ProgressNotice> notice;
    clerk.act([&] { notice.emplace("Espere"); });
    for (const auto& input : inputs) {
        input();
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(clerk.window(), "younger");
    }
}

TEST_F(FormTest, ADoubleClickDoesNotSlipPastACheck) {
    const QString refused = "La fecha 30/02/2016 no existe: febrero de 2016 tiene 29 días.";
    clerk.fill("date", "30022016");
    clerk.expect_message(refused, "Dato no válido", Icon::exclamation);
    const QWidget* save = clerk.find("save");
    // Both presses go out in one act, with no answer to the first message in between. Each tries
    // to leave the date, so two messages are expected.
    clerk.act([save] {
        QTest::mouseDClick(save->window()->windowHandle(), Qt::LeftButton, {},
                           save->mapTo(save->window(), QPoint(8, 8)));
    });
    clerk.expect_message(refused, "Dato no válido", Icon::exclamation);
    clerk.expect_message(refused, "Dato no válido", Icon::exclamation);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(clerk.focus(), "date");
}

TEST_F(FormTest, AFormThatFailsHalfMadeLeavesNoControlsBehind) {
    struct HalfMade : Form {
        explicit HalfMade(std::vector<QPointer<QObject>>& parts) : Form(nullptr, {}) {
            parts = {box, button, row({"Código", box}), block({button})};
            passing_notice("Sigue aquí");
            throw Failure("No se encontró IN_ITEMS");
        }
        // These members are made after the Form base and before the constructor's body. When that
        // body throws, the base is destroyed but ~HalfMade does not run, so the controls have to
        // go with Form although they were not added to it.
        TextBox* box = new TextBox("box", 5);
        Button* button = new Button("button", {});
    };
    const std::unique_ptr<QLabel> earlier(label("De otro"));
    const QPointer<QLabel> kept = earlier.get();
    std::vector<QPointer<QObject>> parts;
    EXPECT_THROW(HalfMade{parts}, Failure);
    for (const auto& part : parts) EXPECT_TRUE(part.isNull());
    EXPECT_FALSE(kept.isNull());
    clerk.expect_notice("Sigue aquí");
}

} // namespace
