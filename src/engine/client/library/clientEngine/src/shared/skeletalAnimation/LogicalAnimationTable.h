#ifndef INCLUDED_LogicalAnimationTable_H
#define INCLUDED_LogicalAnimationTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"
#include "shared/resource/FileResource.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class AnimationStateHierarchyTemplate;
class DataFileReadInterface;
class SkeletalAnimationTemplate;
class SkeletalBoneMask;

// Maps the logical animation names that hierarchies and game code use to animations with
// their playback settings, from a ".lat" file fetched through LogicalAnimationTableList; it
// also names the hierarchy template that drives the characters using it.
//
//   FORM "LAT " > FORM "0002" | "0003" | "0004" > FORM "DATA"
//     CHUNK "ANIM" (each entry; the fields by version, see load)
//     CHUNK "ANIM" ...
//     CHUNK "ASH ": the hierarchy template's file name
//
// A name the table lacks answers a shared default entry: the default animation, no mask.
class LogicalAnimationTable : public FileResource
{
public:
	class Entry
	{
	public:
		std::shared_ptr<SkeletalAnimationTemplate const> animationTemplate;
		// Empty: the animation writes every bone.
		std::shared_ptr<SkeletalBoneMask const> boneMask;
		float blendTime = 0.25f;
		bool additive = false;
		bool rotationOnly = false;
		int32 priority = 0;
		bool movement = false;
		bool showShadowBlob = true;
	};

	// The initialize and exit entries, both "LogicalAnimationTable": the first fetches the
	// default animation, the second releases it and the shared default entry.
	static void install();
	// The default animation template; null before the InitializeChain ran.
	static std::shared_ptr<SkeletalAnimationTemplate const> const & getDefaultAnimationTemplate();
	// The entry every miss answers: the default animation, no mask, the default settings.
	static Entry const & getDefaultEntry();
	// True when the entry plays the default animation (or nothing).
	static bool playsDefaultAnimation(Entry const & entry);

	explicit LogicalAnimationTable(CrcString const & fileName);
	~LogicalAnimationTable() override;

	// The entry of the name; the shared default entry when there is none (never null).
	Entry const * find(CrcString const & logicalName) const;
	bool contains(CrcString const & logicalName) const;
	std::shared_ptr<AnimationStateHierarchyTemplate const> const & getAnimationStateHierarchyTemplate() const;
	// Warns about every logical name the hierarchy template uses that the table lacks.
	void validate() const override;

private:
	static void fetchDefaultAnimation();
	static void remove();

	void load(DataFileReadInterface & reader);
	void loadEntries(DataFileReadInterface & reader, Tag version);

	// An entry of the index: the CRC of its name beside the map's element.
	struct Named
	{
		uint32 crc;
		std::pair<CrcString const, Entry> const * element;
	};

	std::shared_ptr<AnimationStateHierarchyTemplate const> m_hierarchyTemplate;
	std::map<CrcString, Entry> m_entries;
	// The entries in the map's order, which is their CRCs' first: hierarchies look names up
	// whenever a direction or mood changes, and a search of one array that compares the text
	// once beats walking the tree, which compares it at each node of an equal CRC.
	std::vector<Named> m_index;
};

#endif
