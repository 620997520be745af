#include "app/Program.h"

#include "app/Startup.h"
#include "app/TForm1.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "game/TForm2.h"
#include "ui/Application.h"
#include "ui/Fonts.h"
#include "ui/ShownProbe.h"

int RunProgram() {
    RunUtilityStartup();
    Application().Initialize();
    InstallFontFallback();
    Application().SetTitle(QStringLiteral("Квадрола"));

    // The first form created is the main form: closing it ends the run.
    Form1 = Application().CreateForm<TForm1>();
    ReportFirstPaint(Form1);
    Form2 = Application().CreateForm<TForm2>();
    Form1->Timer1.SetEnabled(true);
    Form3 = Application().CreateForm<TForm3>();
    Form4 = Application().CreateForm<TForm4>();

    const int exitCode = Application().Run();

    Application().DestroyForms();
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    return exitCode;
}
