#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the Airport mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_AIRPORT(NAME, VALUE) \
    NAME(LuggageTrolley) NAME(RedBaggage) NAME(RedBaggageBody) NAME(BrownBaggageBody) \
    NAME(LightBrownBaggageBody) NAME(LightBlueBaggageBody) NAME(RedBaggageBodyNoStickers) \
    NAME(BrownBaggageBodyNoStickers) NAME(LightBrownBaggageBodyNoStickers) \
    NAME(LightBlueBaggageBodyNoStickers) NAME(GreenBaggageBody) NAME(BlueBaggageBody) NAME(GreenBaggage) \
    NAME(LightBlueBaggage) NAME(BrownBaggage) NAME(BlueBaggage) NAME(LightBrownBaggage) NAME(Ticket) \
    NAME(TouristCredential) NAME(Alcohol) NAME(Coin) NAME(Coffee) NAME(RedBaggageNoStickers) \
    NAME(LightBrownBaggageNoStickers) NAME(LightBlueBaggageNoStickers) NAME(BrownBaggageNoStickers) \
    NAME(TrolleysReturnBox) NAME(CoffeeMachine) NAME(NoDrinks) NAME(PositionBag1) NAME(PositionBag2) \
    NAME(PositionBag3) NAME(PositionBag4) NAME(GarbageBin) NAME(Bench) NAME(BaggageMan) NAME(Counter) \
    NAME(AirlineWorker) NAME(LuggageTrolleys) NAME(FirstAidKit) NAME(TouristInformation) NAME(Person1) \
    NAME(Person2) NAME(Person3) NAME(Person4)

class Airport {
public:
    CONSTANT_TEXTS(ITEM_IDS_AIRPORT)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_AIRPORT);
};
