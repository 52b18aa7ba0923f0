#ifndef INCLUDED_GameNotificationControllerSerializer_H
#define INCLUDED_GameNotificationControllerSerializer_H

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// The settings of one controller kind (an action's window name and context, say), one
// instance per kind for the whole run, registered with the kind. It reads the kind's block of
// the controller table, the block named by the kind's tag; the client only reads, the rest is
// for the tools that edit the table.
class GameNotificationControllerSerializer
{
public:
	virtual ~GameNotificationControllerSerializer();

	virtual void read(DataFileReadInterface & reader) = 0;
	virtual void write(DataFileWriteInterface & writer) const = 0;
	virtual void decodeData(DataEncoder const & encoder) = 0;
	virtual void encodeData(DataEncoder & encoder) const = 0;
	// Warns about bad settings, naming the kind.
	virtual void validate() const = 0;
};

#endif
