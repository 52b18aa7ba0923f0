#ifndef INCLUDED_CameraFlags_H
#define INCLUDED_CameraFlags_H

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// The four restrictions that client effects and cutscenes put on the player for a while,
// in this order: hide the interface, take away camera adjustment, take away movement, take
// away interaction. All clear means no restriction. The world model clears a record each
// frame, lets the disable-HUD camera modifiers and the playing cutscene raise flags in it and
// announces a change; the in-game windows read it. Stored in the cutscene file and in the
// disable-HUD modifier's data as the form "CFLG".
struct CameraFlags
{
	CameraFlags();

	void clear();
	// Flag by flag, what either raises.
	void merge(CameraFlags const & other);
	bool operator!=(CameraFlags const & other) const;
	bool operator==(CameraFlags const & other) const;

	// Each raises its flag.
	void setHideHud();
	void setDisableUserCameraAdjustment();
	void setDisableUserMotion();
	void setDisableUserInteraction();

	// Each answers the opposite of its flag.
	bool isHudVisible() const;
	bool isUserCameraAdjustmentEnabled() const;
	bool isUserMotionEnabled() const;
	bool isUserInteractionEnabled() const;

	// FORM "CFLG" with CHUNK "0000" (the version is the chunk's tag) of four bools; any other
	// version is fatal.
	void read(DataFileReadInterface & reader);
	void write(DataFileWriteInterface & writer) const;
	// The four flags as booleans under their field names; decoding leaves a flag whose entry
	// is missing as it is.
	void encode(DataEncoder & encoder) const;
	void decode(DataEncoder const & encoder);

private:
	bool m_hideHud;
	bool m_disableUserCameraAdjustment;
	bool m_disableUserMotion;
	bool m_disableUserInteraction;
};

#endif
