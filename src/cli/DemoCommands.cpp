// Sample data for trying the program out and for the benchmarks.
#include <ostream>

#include "cli/Cli.h"
#include "core/stock/Demo.h"

namespace vemoly::cli {
namespace {

int PositiveOption(const Arguments& args, const char* name, int fallback) {
    std::optional<std::string> text = args.Value(name);
    if (!text) return fallback;
    std::optional<int32_t> value = ReadInteger(*text, 1, 1000000);
    if (!value) throw UsageError{std::string("volba ") + name + " chce kladné číslo: " + *text};
    return *value;
}

// Tells of the progress day by day, and of the last day when it told of any.
class ProgressReport {
public:
    explicit ProgressReport(std::ostream& err) : m_err(err) {}
    void operator()(int day, int days) {
        if (day == days ? !m_throttle.Told() : !m_throttle.Due()) return;
        m_err << "den " << day << " z " << days << "\n";
    }

private:
    std::ostream& m_err;
    ProgressThrottle m_throttle;
};

int Demo(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--store", "--goods", "--clients", "--days", "--seed"});
    std::optional<std::string> store = args.Value("--store");
    if (!store) throw UsageError{"chybí volba --store"};
    DemoSize size;
    size.goods = PositiveOption(args, "--goods", size.goods);
    size.clients = PositiveOption(args, "--clients", size.clients);
    size.days = PositiveOption(args, "--days", size.days);
    size.seed = static_cast<uint32_t>(PositiveOption(args, "--seed", static_cast<int>(size.seed)));
    DemoCounts counts;
    ProgressReport progress(context.Err());
    if (auto refusal = FillDemoStore(context.Doc(), *store, size, counts, std::ref(progress))) {
        return context.Refused(*refusal);
    }
    context.Out() << "goods\t" << size.goods << "\nclients\t" << size.clients << "\nreceipts\t"
                  << counts.receipts << "\nissues\t" << counts.issues << "\nreturns\t" << counts.returns
                  << "\n";
    return kExitOk;
}

const CommandRegistration kRegistration({
    {"demo",
     "--store NAME [--goods N] [--clients N] [--days N] [--seed N]",
     {"--store", "--goods", "--clients", "--days", "--seed"},
     Demo},
});

}  // namespace
}  // namespace vemoly::cli
