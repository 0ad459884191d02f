#pragma once
// The run state that a family of the language owns (the dialog's, the script lists', the
// system services'), held by the interpreter without its definition: the family defines
// the state and makes it the first time it needs it, so that the interpreter includes none
// of the families' headers and knows nothing of their types.
#include <memory>
#include <utility>

namespace corvane {

template <typename State>
class FamilyState {
public:
    // The state, made from the arguments when it does not exist yet. Only the family that
    // defines State calls this.
    template <typename... Args>
    State& Get(Args&&... args) {
        if (!state_) {
            state_ =
                Holder(new State(std::forward<Args>(args)...), [](State* made) { delete made; });
        }
        return *state_;
    }
    // Drops the state; the next Get makes it anew.
    void Reset() { state_.reset(); }

private:
    using Holder = std::unique_ptr<State, void (*)(State*)>;
    Holder state_{nullptr, nullptr};
};

}  // namespace corvane
