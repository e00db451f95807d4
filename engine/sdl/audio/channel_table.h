// Which sound id plays on which mixer channel, kept on the main thread. The mixer only says
// "channel N is done", from its own thread and after the fact; this table turns that into "id X
// ended by itself", and never reports a sound that was stopped, or one that still plays.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

class ChannelTable {
 public:
  struct Started {
    int id;
    // A sound that had ended on this channel before its notice came: it ended by itself.
    std::optional<int> endedBefore;
  };
  // A new sound on a free channel.
  Started start(int channel, const std::string& path) { return place(reserve(path), channel); }
  // A new sound that has no channel yet (its file is being decoded): known, in use, channel -1.
  int reserve(const std::string& path);
  // The reserved sound starts on a free channel.
  Started place(int id, int channel);
  // Forgets the id (stopped on purpose: no end notice). Its channel, or -1 if unknown or not
  // placed yet.
  int remove(int id);
  // The mixer said the channel is done; stillPlaying: the channel has a sound now. The id that
  // ended by itself, if any.
  std::optional<int> channelDone(int channel, bool stillPlaying);

  bool knows(int id) const { return byId_.contains(id); }
  int channelOf(int id) const;
  bool pathInUse(const std::string& path) const;
  // Some sound playing or paused has a path that passes the test.
  bool anyPath(bool (*test)(const std::string&)) const;
  std::vector<int> ids() const;

 private:
  struct Entry {
    int channel;
    std::string path;
  };
  std::map<int, Entry> byId_;
  std::map<int, int> byChannel_;
  int nextId_ = 1;
};

}  // namespace engine::sdl
