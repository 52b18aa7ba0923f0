#ifndef INCLUDED_SubEffectModifier_H
#define INCLUDED_SubEffectModifier_H

#include "shared/clientEffect/TrackObject.h"

#include <memory>

class ClientEffectObject;
class SubEffect;

// What acts on a running sub-effect while the effect's time lies in its window on the
// modifier track: each kind applies itself every frame of its window. A single-shot modifier
// has a window of one instant; a local-player one acts only when the effect plays on the
// local player.
//
//   FORM "SFXM" > FORM "0001" > the track (FORM "SETO"), FORM "EDGE" > CHUNK "0000" (bool
//   singleShot), FORM "LCAL" > CHUNK "0000" (bool localPlayer)
//
// Kinds wrap this form in their own where they add data.
class SubEffectModifier : public TrackObject
{
public:
	SubEffectModifier();
	~SubEffectModifier() override;

	CrcString const & getTypeName() const override;
	void read(DataFileReadInterface & reader) override;
	void write(DataFileWriteInterface & writer) const override;
	// The track's entries and a sub-encoder "Modifier" with the two switches.
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;

	// True asks the effect to call onEnd with the sub-effect when it stops.
	virtual bool needsEndNotice() const;
	virtual void onEnd(ClientEffectObject & effect, std::shared_ptr<SubEffect> const & subEffect);
	// Acts on the sub-effect; the window is the modifier's own, the time the effect's.
	virtual void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) = 0;

	bool isSingleShot() const;
	void setSingleShot(bool singleShot);
	// Asked of every active modifier every frame.
	bool isLocalPlayer() const
	{
		return m_localPlayer;
	}

	void setLocalPlayer(bool localPlayer);

private:
	bool m_singleShot;
	bool m_localPlayer;
};

#endif
