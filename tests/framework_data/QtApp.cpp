#include "QtApp.h"

namespace fwtest {
namespace {

int argc = 1;
char name[] = "framework_data_tests";
char* argv[] = {name, nullptr};
QApplication* instance = nullptr;

class QtEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        delete instance;
        instance = nullptr;
    }
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QApplication& app() {
    if (!instance) instance = new QApplication(argc, argv);
    return *instance;
}

}  // namespace fwtest
