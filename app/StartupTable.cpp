#include "app/StartupTable.h"

#include "app/main.h"
#include "calc/Analyz.h"
#include "calc/Unit2.h"
#include "chart/aboutbio.h"
#include "data/Horo.h"
#include "extras/MyFoto.h"
#include "extras/SysUnit.h"
#include "extras/Thanks.h"
#include "extras/ThanksBox.h"
#include "extras/Timer.h"
#include "extras/TipOfTheDay.h"
#include "extras/Uarclock.h"
#include "nameday/NameDayForm.h"
#include "platform/qt/DeferredControls.h"
#include "profiles/OpenForm.h"
#include "profiles/Options.h"

namespace {
// The clock made at start-up. Clock1 moves on to every clock opened later, so this one is
// remembered apart to be destroyed at the end.
QPointer<TClock1> g_startupClock;

// A window whose controls wait until it is first shown (or, for the result window, filled): most
// of these instances are made for their creation handler alone, as each command opens one of its
// own, and the result window is not needed before the first Calculate.
template <class Window>
Window* Unshown()
{
    const DeferControls deferred;
    return new Window();
}

} // namespace

std::vector<StartupWindow> LongLivedWindows()
{
    return {
        {'A', [] { Form1 = new TForm1(); }},
        {'A', [] { Horoscop = Unshown<THoroscop>(); }},
        {'A', [] { NameDay = Unshown<TNameDay>(); }},
        {'B', [] { Assistance = Unshown<TAssistance>(); }},
        {'C', [] { Tip = Unshown<TTip>(); }},
        {'D', [] { Me = Unshown<TMe>(); }},
        {'E', [] { Bio = Unshown<TBio>(); }},
        {'F', [] { Opt = Unshown<TOpt>(); }},
        {'G', [] { Open = Unshown<TOpen>(); }},
        {'H', [] { kTime = Unshown<TkTime>(); }},
        {'I', [] { Syst = Unshown<TSyst>(); }},
        {'J', [] { OKBottomDlg = Unshown<TOKBottomDlg>(); }},
        {'K', [] { result = Unshown<Tresult>(); }},
        {'L', [] { Analys = Unshown<TAnalys>(); }},
        {'M', [] { g_startupClock = Clock1 = new TClock1(); }},
    };
}

void DestroyLongLivedWindows()
{
    delete g_startupClock.data();
    delete OKBottomDlg.data();
    delete Syst.data();
    delete kTime.data();
    delete Me.data();
    delete Tip.data();
    delete Assistance.data();
    delete Analys.data();
    delete result.data();
    delete Open.data();
    delete Opt.data();
    delete Bio.data();
    delete NameDay.data();
    delete Horoscop.data();
    delete Form1.data();
}
