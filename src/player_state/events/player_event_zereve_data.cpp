/*
 * Runs the weekly event as a state machine over EndTime, Season, Progress and Agents. Initialize
 * either opens a season or fills gaps through Sync, and OnComplete turns won stages into unlocked
 * agents while EndTime has not passed.
 */
#include "player_state/events/player_event_zereve_data.h"

#include <algorithm>

#include "foundation/instances/singleton.h"
#include "player_state/require_table.h"
#include "player_state/saturating.h"
#include "player_state/tables/collection_data.h"

namespace magpie {

Task<> PlayerEventZereveData::Initialize() {
  const DateTime time = Singleton::Of<TimeManager>().Time();
  const auto table = co_await RequireTable<CollectionData>();
  // Tested after the load, so that two calls that wait for it together do not skip a season.
  if (EndTime > time) {
    co_await Sync();
    co_return;
  }
  EndTime = time + std::chrono::seconds(EVENT_INTERVAL);
  Level = 1;
  Progress = 0;
  Season = Season < table->MaxSeason() ? Season + 1 : 0;
  for (const CollectionData::Entry& agent : table->GetAgents(Season)) {
    Agents[agent.agentId] = AgentState::IN_EVENT;
  }
}

Task<> PlayerEventZereveData::Sync() {
  const auto table = co_await RequireTable<CollectionData>();
  for (const CollectionData::Entry& agent : table->GetAgents(Season)) {
    // An existing state is left alone, so an agent already unlocked this season does not fall back
    // to IN_EVENT.
    Agents.try_emplace(agent.agentId, AgentState::IN_EVENT);
  }
}

Task<> PlayerEventZereveData::OnComplete() {
  if (EndTime < Singleton::Of<TimeManager>().Time()) {
    co_return;
  }
  Level = SaturatingAdd(Level, 1);
  Progress = std::min(Progress + 1, MAX_PROGRESS);
  const auto table = co_await RequireTable<CollectionData>();
  for (const CollectionData::Entry& agent : table->GetAgents(Season)) {
    // Every agent is tested against the running count, so one missed by an earlier call is caught
    // up here. With pointNumber 4, an agent unlocks when Progress reaches 5.
    if (agent.pointNumber < Progress) {
      Agents[agent.agentId] = AgentState::UNLOCK;
    }
  }
}

}  // namespace magpie
