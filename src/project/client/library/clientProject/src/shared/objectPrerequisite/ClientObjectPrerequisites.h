#ifndef INCLUDED_ClientObjectPrerequisites_H
#define INCLUDED_ClientObjectPrerequisites_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <memory>

class DataFileReadInterface;

// The prerequisite kinds that only make sense on the client. Each install registers its kind
// with the ObjectPrerequisiteFactory and puts the removal on the ExitChain under its name.

// Its nested prerequisite holds for the local player, whatever object is tested; without one
// it holds while a local player exists. Before the session stores its context there is none.
//
//   FORM "CCLP" > FORM "0000" > [FORM "OPRQ" > one prerequisite's form]
class ClientCheckLocalPlayerObjectPrerequisite : public ObjectPrerequisite
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	std::shared_ptr<ObjectPrerequisite const> const & getNested() const;
	void setNested(std::shared_ptr<ObjectPrerequisite const> const & nested);

	bool isSatisfied(Object const & object) const override;
	// The class name, then the nested one's description; the class name alone without one.
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	std::shared_ptr<ObjectPrerequisite const> m_nested;
};

// Holds while the "highQuality" preference equals its flag; asked afresh every time.
//
//   FORM "QUAL" > CHUNK "0000": uint8 high quality (non-zero is true)
class QualityObjectPrerequisite : public ObjectPrerequisite
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	bool getHighQuality() const;
	void setHighQuality(bool highQuality);

	bool isSatisfied(Object const & object) const override;
	// "HighQuality == true" or "HighQuality == false".
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	bool m_highQuality = false;
};

// Holds when the tested object is meant for the player its own context names (its
// "IntendedForPlayerQuery", false without an answer).
//
//   FORM "IFLP", empty
class IntendedForLocalPlayerObjectPrerequisite : public ObjectPrerequisite
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	bool isSatisfied(Object const & object) const override;
	// The class name.
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();
};

#endif
