/*
 * Loads the avatars a snapshot file describes and toggles each one in and out of the world on its
 * own random timer. Each entry holds the template name, transform and item names from the file.
 * Its object exists only while it is shown, so alter both creates avatars and drops them. The
 * destructor takes any avatar still in the world out of it.
 */
#include "shared/game/DynamicData_Snapshot.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/file/FileSystem.h"
#include "shared/inventory/ClientInventoryProperty.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/motion/MotionProperty.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/Property.h"
#include "shared/random/Random.h"

#include <algorithm>

namespace DynamicDataSnapshotNamespace
{
	Tag const cms_snapshotTag = makeTag("SNAP");
	Tag const cms_snapshotVersionTag = makeTag("0000");
	Tag const cms_snapshotPlayerTag = makeTag("PLYR");

	float randomSnapshotInterval()
	{
		// A new interval is drawn each time, between 5 and 30 seconds.
		return Random::random(5.0f, 30.0f);
	}
}

using namespace DynamicDataSnapshotNamespace;

// ======================================================================

DynamicData::Snapshot::Snapshot(ObjectNotification & notification, CrcString const & fileName) :
	m_notification(notification),
	m_entries()
{
	// A refused name leaves the snapshot with no entries.
	if (!FileSystem::validateExternalName(fileName.getString(), "DynamicData::Snapshot"))
		return;
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, true, true);
	if (!reader)
	{
		WARNING(true, ("DynamicData::Snapshot: could not open '%s'; the snapshot is empty", fileName.getString()));
		return;
	}
	load(*reader);
}

DynamicData::Snapshot::Snapshot(ObjectNotification & notification, DataFileReadInterface & reader) :
	m_notification(notification),
	m_entries()
{
	load(reader);
}

DynamicData::Snapshot::~Snapshot()
{
	for (Entry & entry : m_entries)
		if (entry.object && entry.object->isInWorld())
			entry.object->removeFromWorld();
}

void DynamicData::Snapshot::load(DataFileReadInterface & reader)
{
	// Forms are entered in file order and left in reverse order.
	reader.enterForm(cms_snapshotTag);
	reader.enterForm(cms_snapshotVersionTag);
	while (!reader.isAtEndOfForm())
	{
		reader.enterChunk(cms_snapshotPlayerTag);
		Entry entry;
		reader.readString(entry.objectTemplateName);
		entry.transform = DataFileUtilities::readTransform(reader);
		// The timer starts at zero, so each first appearance comes after a random wait.
		entry.timer.setExpireTime(randomSnapshotInterval());
		entry.timer.setElapsedTime(0.0f);
		// Item names run to the end of the chunk, and a chunk with none gives an avatar with no
		// items.
		while (!reader.isAtEndOfChunk())
		{
			CrcString itemName;
			reader.readString(itemName);
			entry.itemNames.push_back(itemName);
		}
		reader.exitChunk();
		m_entries.push_back(std::move(entry));
	}
	reader.exitForm();
	reader.exitForm();
}

void DynamicData::Snapshot::alter(float const elapsedSeconds)
{
	for (Entry & entry : m_entries)
	{
		// Until the timer expires, a shown avatar is altered each frame and an absent one just
		// waits.
		if (!entry.timer.updateNoReset(elapsedSeconds))
		{
			if (entry.object)
				entry.object->alter(elapsedSeconds);
			continue;
		}

		// On expiry the next interval is drawn and the state flips: a shown avatar is removed and
		// released, and an absent one is created.
		entry.timer.setExpireTime(randomSnapshotInterval());
		entry.timer.reset();

		if (entry.object)
		{
			if (entry.object->isInWorld())
				entry.object->removeFromWorld();
			entry.object.reset();
		}
		else
			show(entry);
	}
}

void DynamicData::Snapshot::show(Entry & entry)
{
	std::shared_ptr<Object> const avatar = ObjectTemplateList::createObject(entry.objectTemplateName);
	avatar->addNotification(&m_notification, true);
	// The motion property is removed so that the avatar stays at the transform from the file.
	std::shared_ptr<Property> const motion = avatar->getProperty(MotionProperty::getClassPropertyId());
	if (motion)
		avatar->removeProperty(motion);
	avatar->setTransform_o2p(entry.transform);
	// Items are set up only for templates that have an inventory.
	if (avatar->getProperty(InventoryProperty::getClassPropertyId()))
	{
		// Each item template counts once.
		std::vector<CrcString> names;
		for (CrcString const & name : entry.itemNames)
			if (std::find(names.begin(), names.end(), name) == names.end())
				names.push_back(name);
		ClientInventoryProperty::setupForDisplay(avatar, names);
	}
	avatar->addToWorld();
	entry.object = avatar;
}

std::vector<DynamicData::Snapshot::Entry> const & DynamicData::Snapshot::getEntries() const
{
	return m_entries;
}
