/*
 * Writes the daily reward table as one "0000" chunk inside a "DART" form. The values carry no
 * keys, so their order and widths must stay as written: strings, 32-bit cash and day count, then
 * 64-bit intervals.
 */
#include "starterDataKit/DailyRewardKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

// Version "0000": the eleven values by position.
std::string DailyRewardKitFiles::makeDailyRewardTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("DART"));
		writer.insertChunk(makeTag("0000"));
		writer.writeString("Daily Reward", "Name");
		writer.writeString("Come back every day for a reward.", "Description");
		writer.writeString("ui/icon/daily_reward", "Icon");
		writer.writeString("Your daily reward has been granted.", "Reward Text");
		writer.writeString("Your daily reward has been granted, though a little less than usual.", "Pinched Reward Text");
		writer.writeInt32(100, "Cash");
		// Both loot table names are written as empty strings.
		writer.writeString("", "Standard Reward Level Loot Table");
		writer.writeString("", "Special Reward Level Loot Table");
		writer.writeInt32(7, "Consecutive Days For Special Reward");
		// 86400 seconds is 24 × 3600, one day between rewards.
		writer.writeInt64(86400, "Reward Interval in Seconds");
		writer.writeInt64(0, "Pinch Interval in Seconds (0 to disable)");
		writer.exitChunk();
		writer.exitForm();
	});
}
