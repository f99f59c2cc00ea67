// The user's own bets: settled from the match's score as the marks are, and
// measured against its closing line (the last sighting before kick-off).
#include <cmath>

#include "history_fixture.h"

namespace kavero::history {
namespace {

class UserBetsTest : public HistoryFolder {
 protected:
  void SetUp() override {
    HistoryFolder::SetUp();
    ASSERT_TRUE(store_.Open(folder_.string()).status.ok());
    // Kick-off at 18:00: first seen at 10:00, closing at 17:00, in play at 19:00.
    for (const auto& [under, over, minutes] : {std::tuple{"1.95", "1.85", 10 * 60},
                                               {"2.10", "1.75", 17 * 60},
                                               {"3.00", "1.30", 19 * 60}}) {
      const MatchTable rows = {Row("12.05.2024", "Alpha", "Beta", under, over)};
      ASSERT_TRUE(store_.SaveRun(RunOf(rows, kDay, minutes)).ok());
    }
  }
  std::int64_t Record(BetSide side, double total, double price, double stake = 1) {
    const BetSaved saved = store_.RecordBet(match_, kPattern, {side, total, price, stake, ""}, 99);
    EXPECT_TRUE(saved.status.ok()) << saved.status.detail;
    return saved.id;
  }
  void Settle(const char* score) {
    ASSERT_TRUE(
        store_
            .SettleFromTeamPage(
                "Beta", std::string("x\r\n12.05.2024>>Alpha>>L>>") + score + ">>\r\n", "t", 7)
            .status.ok());
  }

  HistoryStore store_;
  const MatchRow match_ = Row("12.05.2024", "Alpha", "Beta");
};

TEST_F(UserBetsTest, ABetIsSettledAndMeasuredAgainstTheClosingLine) {
  Record(BetSide::kOver, 2.5, 2.00);
  Record(BetSide::kUnder, 2.5, 1.90, 2);
  Record(BetSide::kOver, 2.25, 1.90);  // a quarter line, all of it over 2 and 2.5
  Record(BetSide::kOver, 2.75, 2.00);  // half on 2.5 (won), half on 3 (void)
  Record(BetSide::kUnder, 3, 1.80);    // exactly three goals: the stake back
  for (const UserBet& bet : store_.Bets(std::nullopt, kDay)) {
    EXPECT_EQ(bet.outcome, UserBetOutcome::kOpen);
    EXPECT_FALSE(bet.profit);
  }
  Settle("2:1");

  // At the close under 2.10, over 1.75: fair chances 1/2.10 and 1/1.75 scaled
  // to add up to 1, 5/11 under and 6/11 over.
  struct Expected {
    UserBetOutcome outcome;
    double profit;
    std::optional<double> clv;
  };
  const Expected expected[] = {
      {UserBetOutcome::kWon, 1.00, 2.00 * 6 / 11 - 1},
      {UserBetOutcome::kLost, -2.00, 1.90 * 5 / 11 - 1},
      {UserBetOutcome::kWon, 0.90, std::nullopt},  // not the closing line's total
      {UserBetOutcome::kHalfWon, 0.50, std::nullopt},
      {UserBetOutcome::kVoid, 0.00, std::nullopt},
  };
  const auto bets = store_.Bets(30, Date{2024, 5, 20});
  ASSERT_EQ(bets.size(), std::size(expected));
  for (std::size_t i = 0; i < bets.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bets[i].outcome, expected[i].outcome);
    ASSERT_TRUE(bets[i].profit);
    EXPECT_NEAR(*bets[i].profit, expected[i].profit, 1e-9);
    EXPECT_EQ(bets[i].clv.has_value(), expected[i].clv.has_value());
    if (bets[i].clv && expected[i].clv) {
      EXPECT_NEAR(*bets[i].clv, *expected[i].clv, 1e-9);
    }
    EXPECT_EQ(bets[i].home_goals, 2);
    EXPECT_EQ(bets[i].away_goals, 1);
    EXPECT_EQ(bets[i].home, "Alpha");
    ASSERT_TRUE(bets[i].closing);
    EXPECT_EQ(bets[i].closing->stamp, "2024-05-12 17:00");
  }
  EXPECT_DOUBLE_EQ(bets[0].closing->price, 1.75);
  EXPECT_DOUBLE_EQ(bets[1].closing->price, 2.10);
  EXPECT_TRUE(store_.Bets(3, Date{2024, 5, 20}).empty());

  // Years on, the history pruned: the bets read the same.
  ASSERT_TRUE(store_.Prune(Date{2026, 1, 1}).ok());
  const auto later = store_.Bets(std::nullopt, kDay);
  ASSERT_EQ(later.size(), bets.size());
  EXPECT_EQ(later[0].clv, bets[0].clv);
  EXPECT_EQ(later[1].profit, bets[1].profit);
}

TEST_F(UserBetsTest, ABetIsEditedAndDeleted) {
  const std::int64_t kept = Record(BetSide::kUnder, 2.5, 1.90, 2);
  const std::int64_t dropped = Record(BetSide::kOver, 2.5, 2.00);
  ASSERT_TRUE(
      store_.EditBet(kept, {BetSide::kUnder, 2.5, 2.20, 1, "\xEA\xF3\xEF\xEB\xE5\xED"}).ok());
  ASSERT_TRUE(store_.DeleteBet(dropped).ok());
  EXPECT_EQ(store_.DeleteBet(dropped).problem, Problem::kNotFound);
  EXPECT_EQ(store_.EditBet(dropped, {}).problem, Problem::kInvalid);
  EXPECT_EQ(store_.EditBet(dropped, {BetSide::kOver, 2.5, 2, 1, ""}).problem, Problem::kNotFound);
  Settle("0:0");
  const auto bets = store_.Bets(std::nullopt, kDay);
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(bets[0].id, kept);
  EXPECT_EQ(bets[0].terms.price, 2.20);
  EXPECT_EQ(bets[0].terms.stake, 1);
  EXPECT_EQ(bets[0].terms.note, "\xEA\xF3\xEF\xEB\xE5\xED");  // Windows-1251 in, as it went in
  EXPECT_EQ(bets[0].recorded_at, 99);
  EXPECT_EQ(bets[0].outcome, UserBetOutcome::kWon);
  EXPECT_NEAR(*bets[0].profit, 1.20, 1e-9);
  EXPECT_NEAR(*bets[0].clv, 2.20 * 5 / 11 - 1, 1e-9);

  EXPECT_EQ(store_
                .RecordBet(Row("12.05.2024", "Gamma", "Delta"), kPattern,
                           {BetSide::kOver, 2.5, 2, 1, ""}, 1)
                .status.problem,
            Problem::kNotFound);
  EXPECT_EQ(store_.RecordBet(match_, kPattern, {BetSide::kOver, 2.5, 1.0, 1, ""}, 1).status.problem,
            Problem::kInvalid);
}

}  // namespace
}  // namespace kavero::history
