#include "base/random.h"
#include "base/text.h"
#include "play/builtins/builtin_fixture.h"
#include "script/ai/ai_creation.h"
#include "script/builtins/table.h"

#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kTrials = 12;
constexpr int kShards = 4;

// A forked process has no sound thread, and must not find that thread's lock taken.
struct WithoutSound {
    WithoutSound() { setenv("SDL_AUDIODRIVER", "none", 1); }
};

class WrongNumbers : WithoutSound, public BuiltinFixture, public testing::WithParamInterface<int> {
protected:
    WrongNumbers() {
        AddNewAI("vakt1.1", {0, -66, -2900});
        Owners = {&Rock,  &Camera(), &Game.Body(), &BodyOf(Car), &BodyOf(*Play::Find(ActorType::Vakt1)),
                  &Other, nullptr};
        FreeProject(Other);
        for (const Project* project : Owners) Numbers.push_back(project ? project->ProInx : PMax());
    }

    template <typename List>
    auto AnyOf(const List& list) {
        return list[Random.Next() % std::size(list)];
    }

    // A message is a fine outcome, whether it comes from the call or from the ticks after it.
    bool Survives(const Builtin& builtin, const sample::ScriptBuilder::Values& arguments) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            alarm(60);
            close(STDOUT_FILENO);
            FatalText([&] {
                Execute([&](sample::ScriptBuilder& script) {
                    for (const sample::Value& argument : arguments) script.Push(argument);
                    script.Emit({Opcode::CallBuiltin, {builtin.Name, builtin.Name + std::strlen(builtin.Name) + 1}});
                });
                Game.Run(3);
            });
            _exit(HasFailure());
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && status == 0;
    }

    RandomGenerator Random{static_cast<uint32_t>(GetParam())};
    std::vector<Project*> Owners;
    std::vector<float> Numbers = {-1, -1, -1, 0, 0, 0, 1, 1, 2, 3, 8, 0.5, -2, 255, 70000, -3e9, 3e38, NAN, INFINITY};
    const std::vector<std::string> Texts = {
        "", "gun", "vakt1.1", "grain.tga", "ANM\\dog.anm", "..\\%s%n", std::string(255, 'x')};
};

} // namespace

TEST_P(WrongNumbers, CrashNoBuiltinAndLeaveTheStackAsItWas) {
    std::string failures;
    for (size_t index = GetParam(); index < ZOLFunctionTable.size(); index += kShards) {
        const Builtin& builtin = ZOLFunctionTable[index];
        for (int trial = 0; trial < kTrials; ++trial) {
            Own = AnyOf(Owners);
            sample::ScriptBuilder::Values arguments;
            std::string call = Format("%s on project %d:", builtin.Name, Own ? Own->ProInx : kNoProject);
            for (const CellKind cell : builtin.Cells) {
                const float number = AnyOf(Numbers);
                const std::string text = AnyOf(Texts);
                arguments.push_back(cell == CellKind::Number ? number
                                    : cell == CellKind::Text ? sample::Value(text)
                                                             : kR);
                call += cell == CellKind::Text ? " \"" + text + '"' : Format(" %g", number);
            }
            if (!Survives(builtin, arguments)) failures += call + "\n";
        }
    }
    EXPECT_TRUE(failures.empty()) << failures;
}

INSTANTIATE_TEST_SUITE_P(Shard, WrongNumbers, testing::Range(0, kShards));
