/*
 * Keeps two maps in step: each id to its channel and path, and each occupied channel back to its
 * id. An id is reserved first, placed on a channel later, and leaves by remove(), by a done
 * notice, or when its channel is handed out again.
 */
#include "engine/sdl/audio/channel_table.h"

namespace engine::sdl {

int ChannelTable::reserve(const std::string& path) {
  const int id = nextId_++;
  byId_[id] = Entry{-1, path};
  return id;
}

ChannelTable::Started ChannelTable::place(int id, int channel) {
  Started out{id, std::nullopt};
  // The mixer hands out only free channels: whatever was here has finished.
  if (auto it = byChannel_.find(channel); it != byChannel_.end()) {
    out.endedBefore = it->second;
    byId_.erase(it->second);
  }
  // The id must still be reserved, since indexing an unknown one would create an entry with an
  // empty path.
  byId_[id].channel = channel;
  byChannel_[channel] = id;
  return out;
}

int ChannelTable::remove(int id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return -1;
  const int channel = it->second.channel;
  // With the channel forgotten too, a late done notice finds nothing to report.
  if (channel >= 0) byChannel_.erase(channel);
  byId_.erase(it);
  return channel;
}

std::optional<int> ChannelTable::channelDone(int channel, bool stillPlaying) {
  // A notice for a channel that plays again belongs to the sound before the current one.
  if (stillPlaying) return std::nullopt;
  auto it = byChannel_.find(channel);
  if (it == byChannel_.end()) return std::nullopt;
  const int id = it->second;
  byId_.erase(id);
  byChannel_.erase(it);
  return id;
}

int ChannelTable::channelOf(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? -1 : it->second.channel;
}

bool ChannelTable::pathInUse(const std::string& path) const {
  // Reserved sounds count as well, although they have no channel yet.
  for (const auto& [id, entry] : byId_) {
    if (entry.path == path) return true;
  }
  return false;
}

bool ChannelTable::anyPath(bool (*test)(const std::string&)) const {
  for (const auto& [id, entry] : byId_) {
    if (test(entry.path)) return true;
  }
  return false;
}

std::vector<int> ChannelTable::ids() const {
  std::vector<int> out;
  for (const auto& [id, entry] : byId_) out.push_back(id);
  return out;
}

}  // namespace engine::sdl
