/*
 * Calls each builtin of the table with random callers and arguments, each in a forked copy of the
 * game, and lists those whose copy did not end cleanly. The fork keeps a crash or a spoiled world
 * from reaching the next builtin.
 */
#include "base/random.h"
#include "play/builtins/builtin_fixture.h"
#include "script/ai/ai_creation.h"
#include "script/builtins/table.h"

#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kTrials = 40;

// A forked process has no sound thread, and must not find that thread's lock taken.
struct WithoutSound {
    WithoutSound() { setenv("SDL_AUDIODRIVER", "none", 1); }
};

// WithoutSound comes first among the bases, so the variable is set before the fixture starts the
// game.
class WrongNumbers : WithoutSound, public BuiltinFixture {
protected:
    WrongNumbers() {
        AddNewAI("vakt1.1", {0, -66, -2900});
        Owners = {&Rock,  &Camera(), &Game.Body(), &BodyOf(Car), &BodyOf(*Play::Find(ActorType::Vakt1)),
                  &Other, nullptr};
        // Freed but kept among the owners, so scripts also run for a project that is gone; the
        // null entry stands for no caller.
        FreeProject(Other);
        for (const Project* project : Owners) Numbers.push_back(project ? project->ProInx : PMax());
    }

    template <typename List>
    auto AnyOf(const List& list) {
        return list[Random.Next() % std::size(list)];
    }

    sample::Value AnyArgument(CellKind cell) {
        if (cell == CellKind::Variable) return kR;
        return cell == CellKind::Text ? sample::Value(AnyOf(Texts)) : AnyOf(Numbers);
    }

    void CallAtRandom(const Builtin& builtin) {
        Own = AnyOf(Owners);
        Execute([&](sample::ScriptBuilder& script) {
            for (const CellKind cell : builtin.Cells) script.Push(AnyArgument(cell));
            // The operand includes the name's closing zero byte.
            script.Emit({Opcode::CallBuiltin, {builtin.Name, builtin.Name + std::strlen(builtin.Name) + 1}});
        });
    }

    // In a copy of the game. A message is a fine outcome, whether it comes from a call or from the ticks after them.
    bool Survives(const Builtin& builtin) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            alarm(120);
            close(STDOUT_FILENO);
            for (int trial = 0; trial < kTrials; ++trial) FatalText([&] { CallAtRandom(builtin); });
            FatalText([&] { Game.Run(3); });
            // Leaves without the cleanup that belongs to the parent, and passes a failed
            // expectation on as the exit status.
            _exit(HasFailure());
        }
        int status = 0;
        // A signal, the alarm included, also gives a status other than 0.
        return waitpid(child, &status, 0) == child && status == 0;
    }

    // Only the children draw from it, so every builtin starts with the same sequence.
    RandomGenerator Random;
    std::vector<Project*> Owners;
    // Repeated values are drawn more often.
    std::vector<float> Numbers = {-1, -1, -1, 0, 0, 0, 1, 1, 2, 3, 8, 0.5, -2, 255, 70000, -3e9, 3e38, NAN, INFINITY};
    const std::vector<std::string> Texts = {
        "", "gun", "vakt1.1", "grain.tga", "ANM\\dog.anm", "..\\%s%n", std::string(255, 'x')};
};

} // namespace

TEST_F(WrongNumbers, CrashNoBuiltinAndLeaveTheStackAsItWas) {
    std::vector<std::string> failed;
    for (const Builtin& builtin : ZOLFunctionTable) {
        if (!Survives(builtin)) failed.push_back(builtin.Name);
    }
    EXPECT_THAT(failed, testing::IsEmpty());
}
