// The tickets the point effects' callbacks hold for the pieces on their way back to their pools.
#include <gtest/gtest.h>

#include <type_traits>

#include "battle/points/PoolReturnTickets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using namespace qv;
using namespace qv::platform;

namespace {

struct Piece : Component {};

struct TicketsFixture : ::testing::Test {
  Engine engine;
  GameObject* original = GameObject::Create("Piece");
  Piece* piece = original->AddComponent<Piece>();
  SimpleObjectPool<Piece> pool{piece, nullptr};
  PoolReturnTickets<Piece> tickets;
};

TEST_F(TicketsFixture, ATicketTakesItsPieceAndPoolOnce) {
  const auto ticket = tickets.Hold(piece, &pool);
  const auto [taken, from] = tickets.Take(ticket);
  EXPECT_EQ(taken, piece);
  EXPECT_EQ(from, &pool);
  EXPECT_EQ(tickets.Take(ticket).first, nullptr);  // used up
}

TEST_F(TicketsFixture, ADestroyedPieceIsNotTakenAndItsSlotsOldTicketNeverTakesTheNextPiece) {
  auto* other = GameObject::Create("Other")->AddComponent<Piece>();
  const auto gone = tickets.Hold(piece, &pool);
  DestroyImmediate(original);
  // The dead piece's slot goes to the next piece; the old ticket must not take it.
  const auto next = tickets.Hold(other, &pool);
  EXPECT_EQ(next.slot, gone.slot);
  EXPECT_EQ(tickets.Take(gone).first, nullptr);
  EXPECT_EQ(tickets.Take(next).first, other);
}

TEST_F(TicketsFixture, PiecesOnTheirWayKeepTheirOwnSlots) {
  auto* second = GameObject::Create("Second")->AddComponent<Piece>();
  const auto a = tickets.Hold(piece, &pool);
  const auto b = tickets.Hold(second, &pool);
  EXPECT_NE(a.slot, b.slot);
  EXPECT_EQ(tickets.Take(b).first, second);
  EXPECT_EQ(tickets.Take(a).first, piece);
  EXPECT_EQ(tickets.Take({99, 1}).first, nullptr);  // a slot never handed out
}

// What the callbacks capture: the manager and a ticket, small and plain enough to be kept in a std::function's
// own storage.
static_assert(std::is_trivially_copyable_v<PoolReturnTickets<Piece>::Ticket>);
static_assert(sizeof(PoolReturnTickets<Piece>::Ticket) + sizeof(void*) <= 16);

}  // namespace
