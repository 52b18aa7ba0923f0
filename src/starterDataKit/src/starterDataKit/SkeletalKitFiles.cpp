/*
 * Builds the default skeletal files as XML text. Each function hands StarterDataKit::makeDataFile
 * a lambda that drives the engine's writer. Every insertForm or insertChunk is closed by its
 * exitForm or exitChunk in reverse order, so each file is one balanced nest under its type tag.
 * The mesh and the animation name the skeleton through cms_defaultSkeletonName, and the logical
 * animation table names the hierarchy through cms_defaultHierarchyName. Those are the same
 * constants the kit table uses as file paths, so each reference matches the path its file is
 * written to.
 */
#include "starterDataKit/SkeletalKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

std::string SkeletalKitFiles::makeDefaultSkeleton()
{
	// The lambda only drives the writer it is given; makeDataFile supplies that writer and returns
	// what it printed.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("SKEL"));
		writer.insertForm(makeTag("0003"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeInt8(0, "masterNode");
		writer.exitChunk();
		writer.insertForm(makeTag("BNES"));
		writer.insertChunk(makeTag("BONE"));
		writer.writeString("root", "name");
		// All three links are -1, so the single bone written here stands alone, with no parent,
		// child or sibling.
		writer.writeInt32(-1, "parent");
		writer.writeInt32(-1, "firstChild");
		writer.writeInt32(-1, "nextSibling");
		// The position, then the quaternion x, y, z, w: the identity.
		for (float const value : {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f})
			writer.writeFloat(value, nullptr);
		writer.exitChunk();
		writer.exitForm();
		writer.insertForm(makeTag("LODS"));
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SkeletalKitFiles::makeDefaultSkeletalMesh()
{
	// The BMAP chunk names the skeleton by its kit path, then gives a count of 0 with nothing
	// after it.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("SMSH"));
		writer.insertForm(makeTag("0006"));
		writer.insertChunk(makeTag("BMAP"));
		writer.writeString(cms_defaultSkeletonName, "skeleton");
		writer.writeInt8(0, "count");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SkeletalKitFiles::makeDefaultBoneMask()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("SKMK"));
		writer.insertForm(makeTag("0000"));
		writer.insertChunk(makeTag("DATA"));
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SkeletalKitFiles::makeDefaultAnimation()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("KANI"));
		writer.insertForm(makeTag("0006"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(cms_defaultSkeletonName, "skeleton");
		// The count of 1 matches the single boneIndex and boneName pair written after it.
		writer.writeInt16(1, "boneCount");
		writer.writeInt16(0, "boneIndex");
		writer.writeString("root", "boneName");
		writer.writeInt8(0, "masterNode");
		writer.exitChunk();
		writer.insertChunk(makeTag("KFRM"));
		writer.writeInt16(0, "frame");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SkeletalKitFiles::makeDefaultHierarchy()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("ASH "));
		writer.insertForm(makeTag("0000"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeFloat(0.1f, "movementThreshold");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SkeletalKitFiles::makeDefaultLogicalAnimationTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("LAT "));
		writer.insertForm(makeTag("0004"));
		// DATA is a form here rather than a chunk. The hierarchy's path sits in a chunk tagged
		// "ASH ", the same tag the hierarchy file itself opens with.
		writer.insertForm(makeTag("DATA"));
		writer.insertChunk(makeTag("ASH "));
		writer.writeString(cms_defaultHierarchyName, "animationStateHierarchy");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string SkeletalKitFiles::makeAnimationEventTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("AEVT"));
		// Unlike the other files here, the version tag opens a chunk rather than a form, and the
		// event names go straight into it, one "name" string each.
		writer.insertChunk(makeTag("0000"));
		for (char const * const name : {"footstep", "hit"})
			writer.writeString(name, "name");
		writer.exitChunk();
		writer.exitForm();
	});
}
