// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RandomPositions.h"
#include "support/RuleFixture.h"

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <sstream>

// Every rule, on random positions and rolls, with every argument the planner can pass: a rule
// that plans leaves a plan that is legal move by move as the playback plays it; a rule that
// finds nothing changes nothing.
constexpr int Positions = 120000;

// Check carries the property: it marks the plan, takes a snapshot, calls the rule, compares, plays
// the plan out and puts the position back. Because of that last step, many rules can be checked on
// one position without affecting each other.
class RulesPropertyTest : public RuleFixture {
  protected:
    struct Tally {
        long planned = 0, refused = 0;
    };
    // Keyed by rule name, not by argument, so the calls of HitHomeBlot for all its places add up
    // in one entry.
    std::map<std::string, Tally> tally;
    long violations = 0;

    void Fail(const std::string& rule, const std::string& why) {
        // Every violation counts, but only the first 20 are printed. The board is shown as it
        // stands now, so after an illegal second move it already includes the first.
        if (++violations <= 20) ADD_FAILURE() << rule << ": " << why << "\n" << Board();
    }

    // Writes place, colour and count together: two Red stones on 24 become 24r2, and a used 5
    // becomes 5u. Empty places are left out.
    std::string Board() const {
        std::ostringstream text;
        text << "board:";
        for (int16_t P = RedTray; P <= BlueTray; ++P)
            if (form->Points[P].Count > 0)
                text << ' ' << P << (form->Points[P].Color == Red ? 'r' : 'b')
                     << form->Points[P].Count;
        text << "  dice:";
        for (int16_t i = 1; i <= 4; ++i)
            text << ' ' << form->Dice[i].Value << (form->Dice[i].Used ? "u" : "");
        text << (form->AllHome ? "  all home" : "");
        return text.str();
    }

    // Plays the plan on the board, Plan[PlanCount] first, checking each move as it comes.
    std::string IllegalMove() {
        for (int16_t k = form->PlanCount; k >= 1; --k) {
            const TMove M = form->Plan[k];
            const std::string move = "Plan[" + std::to_string(k) + "] " + Describe(M) + ": ";
            // The die number is checked before it indexes Dice, and the source below before it
            // indexes Points; a bad plan must be reported, not read out of bounds.
            if (M.Die < 1 || M.Die > 4) return move + "no such die";
            if (form->Dice[M.Die].Used) return move + "die already used";
            if (M.From < BlueBar || M.From > 24) return move + "source off the board";
            if (form->Points[M.From].Color != Blue || form->Points[M.From].Count < 1)
                return move + "no Blue stone at the source";
            // Tested anew for each move, so once the last bar stone has entered, the next move may
            // start elsewhere.
            if (form->Points[BlueBar].Count > 0 && M.From != BlueBar)
                return move + "a stone is waiting on the bar";
            const int16_t D = form->Dice[M.Die].Value;
            // Bearing off is left to CanBearBlue and skips the distance test, which holds only for
            // moves that stay on the board.
            if (M.To == BlueTray) {
                if (!form->CanBearBlue(M.From, D)) return move + "bear-off not allowed";
            } else {
                if (M.To != M.From + D) return move + "distance differs from the die";
                if (M.To < 1 || M.To > 24) return move + "target off the board";
                // A single Red stone passes, since a blot may be hit.
                if (form->RedPoint(M.To)) return move + "target is a Red point";
            }
            // The next move is judged on the changed board: in 6 to 10 to 12 the second source is
            // empty until the first move is made.
            form->ApplyMove(M.From, M.To, M.Die, Blue);
        }
        return {};
    }

    // Calls one rule and checks the property; afterwards the position is as before.
    void Check(const std::string& name, const std::function<bool()>& rule, int16_t fewest,
               int16_t most, bool swapLikePlanner = false) {
        // The marker values make stray writes visible. They go in before the snapshot, so a rule
        // that refuses after touching a slot or the count shows up as a difference.
        for (int16_t k = 1; k <= 4; ++k) form->Plan[k] = UntouchedMove;
        form->PlanCount = UntouchedPlanCount;
        const RuleSnapshot before = TakeSnapshot(*form);
        const bool found = rule();
        Tally& t = tally[name];
        if (!found) {
            t.refused += 1;
            const std::string changed = SnapshotDifference(before, TakeSnapshot(*form));
            if (!changed.empty()) Fail(name, "found nothing but changed " + changed);
            return;
        }
        t.planned += 1;
        RuleSnapshot after = TakeSnapshot(*form);
        if (!after.TimerOn) Fail(name, "timer off");
        if (form->PlanCount < fewest || form->PlanCount > most)
            Fail(name, "PlanCount " + std::to_string(form->PlanCount));
        // The test k >= 1 ends the loop at once if PlanCount is negative, before a slot below 1 is
        // read.
        for (int16_t k = form->PlanCount + 1; k <= 4 && k >= 1; ++k)
            if (!SameMove(form->Plan[k], UntouchedMove)) Fail(name, "wrote a slot past PlanCount");
        // Plan, PlanCount and the timer are what a planning rule may change. With these three set
        // back, any difference left is a side effect.
        after.Plan = before.Plan;
        after.PlanCount = before.PlanCount;
        after.TimerOn = before.TimerOn;
        const std::string changed = SnapshotDifference(before, after);
        if (!changed.empty()) Fail(name, "planning changed " + changed);
        if (form->PlanCount >= 1 && form->PlanCount <= 4) {
            // Matches the planner's exchange, so that the bar stone enters first when the moves
            // are played from the last slot.
            if (swapLikePlanner) std::swap(form->Plan[1], form->Plan[2]);
            const std::string illegal = IllegalMove();
            if (!illegal.empty()) Fail(name, illegal);
        }
        // Undoes the played moves for the next rule. The timer must stop too: the GetOffBar check
        // reads it as the result, and a timer left running would turn a refusal into a plan.
        form->Points = before.Points;
        form->Dice = before.Dice;
        form->MovesLeft = before.MovesLeft;
        form->Timer1->stop();
    }

    void OpeningPosition(Dealer& dealer) {
        form->NewGame();
        // Red's first move may make points on Blue's way; it cannot hit.
        dealer.Roll(*form, true);
        form->BlueTurn = false;
        for (int16_t i = 1; i <= 4; ++i) {
            if (form->Dice[i].Used) continue;
            // Places are drawn at random and most do not fit, so the tries are capped; a die that
            // finds no move in 20 is left unplayed. Red moves downwards: from 13 a 5 lands on 8.
            for (int attempt = 0; attempt < 20; ++attempt) {
                const int16_t P = int16_t(1 + dealer.Below(24));
                const int16_t T = int16_t(P - form->Dice[i].Value);
                if (form->Points[P].Color != Red || T < 1 || !form->CanLandOn(T, Red)) continue;
                form->ApplyMove(P, T, i, Red);
                break;
            }
        }
        dealer.Roll(*form, true);
        form->BlueTurn = true;
        form->CkAllHome();
    }

    void CheckEveryRule() {
        TMainForm& f = *form;
        // With a stone on the bar only the two rules that can enter it are checked. The others
        // would plan moves that are illegal while it waits.
        if (f.Points[BlueBar].Count > 0) {
            if (f.Points[BlueBar].Count == 1) {
                // With the bar stone's number on die 1 the planner exchanges the two moves, so the
                // plan is checked in that order; for die 2 it is checked as stored.
                Check(
                    "CanAdvanceAnchor(die 1)", [&] { return f.CanAdvanceAnchor(f.Dice[1].Value); },
                    2, 2, true);
                Check(
                    "CanAdvanceAnchor(die 2)", [&] { return f.CanAdvanceAnchor(f.Dice[2].Value); },
                    2, 2);
            }
            Check(
                "GetOffBar",
                [&] {
                    f.GetOffBar();
                    return f.Timer1->isActive();
                },
                1, 1);
            return;
        }
        if (f.AllHome)
            Check(
                "CanBearOff", [&] { return f.CanBearOff(); }, 1, 2);
        // Counted apart from the later CanRun, so both uses must plan at least once and refuse at
        // least once.
        if (f.RunGame())
            Check(
                "CanRun in a race", [&] { return f.CanRun(); }, 1, 1);
        for (int16_t P = 1; P <= 7; ++P)
            Check(
                "HitHomeBlot", [&] { return f.HitHomeBlot(P); }, 1, 1);
        for (int16_t P = 1; P <= 24; ++P) {
            Check(
                "CanHit", [&] { return f.CanHit(P); }, 1, 1);
            Check(
                "CanMakePoint(P, 18)", [&] { return f.CanMakePoint(P, 18); }, 2, 2);
            // Only CanMakePoint with 18 goes on to place 24; the remaining target rules stop at
            // 18.
            if (P > 18) continue;
            Check(
                "CanMakePoint(P, 0)", [&] { return f.CanMakePoint(P, 0); }, 2, 2);
            Check(
                "CanHitAndPass", [&] { return f.CanHitAndPass(P); }, 2, 2);
            Check(
                "CanPassAndHit", [&] { return f.CanPassAndHit(P); }, 2, 2);
        }
        for (int16_t P = 7; P >= 2; --P)
            Check(
                "CanAdvanceAnchor", [&] { return f.CanAdvanceAnchor(P); }, 2, 2);
        Check(
            "CanBlock", [&] { return f.CanBlock(); }, 2, 2);
        // B runs one past the last board place, so these rules must also cope with 25.
        for (int16_t B = 1; B <= 25; ++B) {
            Check(
                "CanRunBlot", [&] { return f.CanRunBlot(B); }, 1, 1);
            Check(
                "CanCoverBlotOne", [&] { return f.CanCoverBlotOne(B); }, 1, 1);
            Check(
                "CanCoverBlotTwo", [&] { return f.CanCoverBlotTwo(B); }, 2, 2);
        }
        Check(
            "CanMakeBuilder", [&] { return f.CanMakeBuilder(); }, 1, 1);
        Check(
            "CanClearPoint", [&] { return f.CanClearPoint(); }, 2, 2);
        Check(
            "CanRunSafeTwoDice", [&] { return f.CanRunSafeTwoDice(); }, 2, 2);
        Check(
            "CanRunSafeOneDice", [&] { return f.CanRunSafeOneDice(); }, 1, 1);
        Check(
            "CanRun", [&] { return f.CanRun(); }, 1, 1);
    }
};

TEST_F(RulesPropertyTest, EveryPlanIsLegalAndARefusalChangesNothing) {
    Dealer dealer(20261222);
    const auto start = std::chrono::steady_clock::now();
    // The fixed seed repeats the same positions on each run. The loop ends after the first
    // position with a violation, so the printed failures all belong to one board.
    for (int n = 0; n < Positions && violations == 0; ++n) {
        // Every twelfth round, starting with round 0, is an opening: 10000 of the 120000. The rest
        // are random positions.
        if (n % 12 == 0) {
            OpeningPosition(dealer);
            Check(
                "OpeningMove", [&] { return form->OpeningMove(); }, 2, 4);
        } else {
            RandomPosition(*form, dealer);
            CheckEveryRule();
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(violations, 0);
    std::string summary;
    // After an early stop these counts can fail as well, simply because few positions were seen;
    // look at the violation first.
    for (const auto& [name, t] : tally) {
        summary += "  " + name + ": " + std::to_string(t.planned) + " planned, " +
                   std::to_string(t.refused) + " refused\n";
        // A rule that never plans, or never refuses, would make its part of the property empty.
        EXPECT_GT(t.planned, 0) << name;
        EXPECT_GT(t.refused, 0) << name;
    }
    std::printf("%d positions and rolls in %.1f s\n%s", Positions, seconds, summary.c_str());
}
