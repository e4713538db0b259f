#include <gtest/gtest.h>

#include <vector>

#include "game/events/GameplayEvents.h"
#include "platform/math/Quaternion.h"
#include "tests/game/car/CarWorld.h"

namespace {

using States = Car::States;

class CarDrivingTest : public CarWorld {
protected:
    // Steps a frame and notes the car's state.
    void Frame() {
        Step(1, 0.02);
        m_states.push_back(m_car->GetState());
    }
    void SetUp() override {
        m_car = MakeCar();
        ASSERT_NE(m_car, nullptr);
        Frame();
    }
    Car* m_car = nullptr;
    std::vector<States> m_states;
};

TEST_F(CarDrivingTest, StartsHiddenAndTakesInputOnceTheIntroEnds) {
    Frame();
    EXPECT_FALSE(m_car->GetInputController()->IsInputEnabled());
    GameplayEvents::GameStarted.Send();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(m_states,
              (std::vector<States>{States::HIDE, States::HIDE, States::INTRO, States::IDLE, States::IDLE}));
    EXPECT_TRUE(m_car->GetInputController()->IsInputEnabled());
}

TEST_F(CarDrivingTest, TheStickDrivesRelativeToTheTiltedCameraAndReleasingStops) {
    GameplayEvents::GameStarted.Send();
    Frame();
    Frame();
    Script().Press(0, {500, 500});
    Frame();
    Script().Move(0, {600, 500});  // right on screen
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(m_car->GetState(), States::MOVEMENT);
    EXPECT_NEAR(Velocity(m_car).x, 5.0f, 1e-3f);  // the speed upgrade caps the speed
    EXPECT_NEAR(Velocity(m_car).y, 0.0f, 1e-4f);
    EXPECT_GT(m_car->GetTransform()->GetPosition().x, 1.0f);  // the body carries the car along
    // The model turns its nose (local up) toward the travel direction.
    const engine::Vector3 nose = m_car->GetModel()->GetRotation() * engine::Vector3::up;
    EXPECT_NEAR(nose.x, 1.0f, 1e-3f);

    Script().Move(0, {500, 600});  // up on screen: ahead on the ground, through the tilted camera
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_NEAR(Velocity(m_car).x, 0.0f, 1e-4f);
    EXPECT_GT(Velocity(m_car).y, 4.0f);

    Script().Release(0, {500, 600});
    Frame();
    Frame();
    EXPECT_EQ(m_car->GetState(), States::IDLE);
    EXPECT_EQ(Velocity(m_car).x, 0.0f);  // no coasting
    EXPECT_EQ(Velocity(m_car).y, 0.0f);
    const engine::Vector3 stopped = m_car->GetTransform()->GetPosition();
    Frame();
    EXPECT_EQ(m_car->GetTransform()->GetPosition(), stopped);
}

TEST_F(CarDrivingTest, ATinyOffsetIsNoInput) {
    GameplayEvents::GameStarted.Send();
    Frame();
    Frame();
    InputController* input = m_car->GetInputController();
    input->ControlChanged({0.009f, 0.0f});  // below the joystick's dead zone this never arrives anyway
    EXPECT_FALSE(input->IsUsingInput());    // pointer 0 is not held: input cleared
    EXPECT_EQ(input->GetInput(), engine::Vector3::zero);
}

TEST_F(CarDrivingTest, CinematicsAndShoppingStopTheCarAndLockInputUntilTheyEnd) {
    GameplayEvents::GameStarted.Send();
    Frame();
    Frame();
    m_car->StartedCinematic();
    Frame();
    EXPECT_EQ(m_car->GetState(), States::CINEMATIC);
    EXPECT_FALSE(m_car->GetInputController()->IsInputEnabled());
    // A new game during the cinematic passes through the intro to idle.
    GameplayEvents::GameStarted.Send();
    Frame();
    EXPECT_EQ(m_car->GetState(), States::INTRO);
    EXPECT_TRUE(m_car->GetInputController()->IsInputEnabled());
    Frame();
    EXPECT_EQ(m_car->GetState(), States::IDLE);

    m_car->EnterShop();
    Frame();
    EXPECT_EQ(m_car->GetState(), States::SHOP);
    EXPECT_FALSE(m_car->GetInputController()->IsInputEnabled());
    m_car->FinishedShopping();
    Frame();
    EXPECT_EQ(m_car->GetState(), States::IDLE);
    EXPECT_TRUE(m_car->GetInputController()->IsInputEnabled());
}

}  // namespace
