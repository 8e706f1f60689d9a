#pragma once

#include <QString>

#include <cstdint>
#include <iterator>

namespace korvessa::demo {

/// Repeatable chance: one seed gives the same throws on every machine.
class Dice {
public:
    explicit Dice(int seed) : state_(static_cast<std::uint64_t>(seed)) {}
    explicit Dice(const QString& seed)
    {
        for (const QChar letter : seed) {
            state_ = next() + letter.unicode();
        }
    }

    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
    bool oneIn(int count) { return below(count) == 0; }
    double between(double low, double high) { return low + ((high - low) * below(kSteps) / kSteps); }

    template <typename Choices>
    const auto& pick(const Choices& choices)
    {
        return *std::next(std::begin(choices), below(static_cast<int>(std::size(choices))));
    }

private:
    static constexpr int kSteps = 1 << 20;

    /// The SplitMix64 sequence.
    std::uint64_t next()
    {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
        bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
        return bits ^ (bits >> 31U);
    }

    std::uint64_t state_ = 0;
};

/// The choice at `position`, starting over after the last.
template <typename Choices>
const auto& inTurn(const Choices& choices, int position)
{
    return *std::next(std::begin(choices), position % static_cast<int>(std::size(choices)));
}

} // namespace korvessa::demo
