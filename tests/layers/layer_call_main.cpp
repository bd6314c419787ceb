// Links with either LayerCall routine and passes null, which both answer with 0.
struct GameContext;
int LayerCall(GameContext* g);

int main()
{
    return LayerCall(nullptr);
}
