#ifndef INCLUDED_GameWindowState_H
#define INCLUDED_GameWindowState_H

#include "shared/audio/Audio.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Mapping;

// The client-wide state behind GameWindow's static operations, shared by the window system's
// own sources (GameWindow*.cpp and the preferences file) and by no one else. One per process:
// install fills it with its defaults and the ExitChain empties it again.
struct GameWindowState
{
	// The four preference tables, keyed by CRC then text, as the file lists them.
	typedef std::map<CrcString, bool> Booleans;
	typedef std::map<CrcString, float> Floats;
	typedef std::map<CrcString, int32> Integers;
	typedef std::map<CrcString, std::string> Texts;
	// Account name -> cluster name -> number of characters.
	typedef std::map<std::string, std::map<std::string, int32>> ClusterCounts;
	typedef std::map<UniqueId, std::shared_ptr<Mapping>> Mappings;

	bool installed = false;

	UniqueId gameId;
	int32 clientVersion = 0;
	bool admin = false;
	int32 accountType = 0;
	std::string accountName = "unknown";
	int32 installId = 0;
	std::string authServerAddress = "127.0.0.1";
	int32 authServerPort = 4050;
	bool touchpadOpen = false;
	std::shared_ptr<Audio::Track> primaryTrack;
	std::shared_ptr<Audio::Track> secondaryTrack;

	Booleans booleans;
	Floats floats;
	Integers integers;
	// The device id "id" scrambled; never the password.
	Texts texts;
	// Only in memory; the platform's store keeps it between runs.
	std::string password;
	std::vector<std::string> quickChatTexts;
	std::vector<std::string> quickAccountNames;
	uint32 savedNewsCrc = 0;
	uint32 newsCrc = 0;
	std::string news;
	std::string blurb;
	ClusterCounts clusterCharacterCounts;
	std::map<UniqueId, int32> dealDays;
	Mappings accountMappings;
	Mappings characterMappings;
	int saveCount = 0;
	// Saves asked by user-interface state changes while a hold lives, and whether one was.
	int uiStateSaveHolds = 0;
	bool uiStateSavePending = false;

	static GameWindowState & get();
	// Plays or stops a track that exists.
	static void enableTrack(std::shared_ptr<Audio::Track> const & track, bool enabled);
};

#endif
