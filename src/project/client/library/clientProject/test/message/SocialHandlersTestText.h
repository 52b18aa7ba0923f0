#ifndef INCLUDED_SocialHandlersTestText_H
#define INCLUDED_SocialHandlersTestText_H

// How the social, guild and lobby handler tests write the records their events carry: in the
// handler kit's namespace, and included before the kit, so that its event lines find them.

#include "shared/core/GameInstanceInfo.h"
#include "shared/math/PackedArgb.h"

#include "clientTestSupport/TestZoneServer.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace PlayerHandlersTestKitNamespace
{
	inline std::string text(PackedArgb const & value)
	{
		char buffer[16];
		snprintf(buffer, sizeof(buffer), "%08x", value.getArgb());
		return buffer;
	}

	inline std::string text(UniqueId const & value)
	{
		char buffer[8];
		snprintf(buffer, sizeof(buffer), "id%02x", value.getBytes()[0]);
		return buffer;
	}

	inline std::string text(GameInstanceInfo const & value)
	{
		return "(" + std::to_string(value.getDungeonId()) + " " + std::to_string(value.getMissionId()) + " " + text(value.getInstanceId()) + " " + (value.hasPassword() ? "locked" : "open") + " "
			+ std::to_string(value.getLevel()) + " " + (value.isOpenToAll() ? "all" : "some") + ")";
	}
}

namespace SocialHandlersTestText
{
	// A GameInstanceInfo's 27 bytes: dungeon, mission (4), instance, password, level, open to all.
	inline std::string instanceBytes(int32_t const dungeonId, unsigned char const instance, bool const password, uint8_t const level, bool const openToAll)
	{
		return WireBuilder().u32(static_cast<uint32_t>(dungeonId)).u32(4).raw(ZoneFrames::makeId(instance)).u8(password ? 1 : 0).u8(level).u8(openToAll ? 1 : 0).bytes();
	}
}

#endif
