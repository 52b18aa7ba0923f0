#ifndef INCLUDED_StubObjectAction_H
#define INCLUDED_StubObjectAction_H

#include "shared/objectAction/ObjectAction.h"

// The action that does nothing. One shared instance lives from the install to the exit
// chain; the kind is not registered with the factory, so data files cannot name it.
class StubObjectAction : public ObjectAction
{
public:
	static Tag const cms_tag;

	static void install();
	// Empty outside the install's lifetime.
	static std::shared_ptr<StubObjectAction const> const & getInstance();

	StubObjectAction();

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	Tag getTag() const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	char const * getName() const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();
};

#endif
