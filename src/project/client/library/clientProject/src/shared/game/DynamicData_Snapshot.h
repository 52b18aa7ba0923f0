#ifndef INCLUDED_DynamicData_Snapshot_H
#define INCLUDED_DynamicData_Snapshot_H

#include "shared/game/DynamicData.h"

class DataFileReadInterface;
class ObjectNotification;

// Dressed player avatars placed by a data file, each showing up and vanishing by itself
// after random intervals of 5 to 30 seconds, which makes a scene look busy. All start absent.
//
// File: form "SNAP" > form "0000" > any number of chunks "PLYR", each the object template
// name, the transform (twelve floats) and item template names up to the end of the chunk.
class DynamicData::Snapshot
{
public:
	struct Entry
	{
		CrcString objectTemplateName;
		Transform transform;
		std::vector<CrcString> itemNames;
		std::shared_ptr<Object> object;
		Timer timer;
	};

	// The name comes from a typed command: one that leaves the data directories is refused,
	// and a missing file gives a snapshot without avatars, with a warning.
	Snapshot(ObjectNotification & notification, CrcString const & fileName);
	// Reads an open file.
	Snapshot(ObjectNotification & notification, DataFileReadInterface & reader);
	~Snapshot();
	Snapshot(Snapshot const &) = delete;
	Snapshot & operator=(Snapshot const &) = delete;

	void alter(float elapsedSeconds);

	std::vector<Entry> const & getEntries() const;

private:
	void load(DataFileReadInterface & reader);
	void show(Entry & entry);

	ObjectNotification & m_notification;
	std::vector<Entry> m_entries;
};

#endif
